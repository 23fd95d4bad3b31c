// VELTA's command line: the three words of a transfer and the flags they
// switch on, or a lone --help or --version.
#pragma once

#include <string>
#include <vector>

namespace velta {

struct FeatureSwitches {
  bool headers = false;
  bool footers = false;
  bool footnotes = false;
};

enum class CommandKind {
  kTransfer,  // the model, the second chapter and the switches are given
  kUsage,     // the words do not make a transfer: the usage text, exit code 1
  kHelp,      // the usage text alone, exit code 0
  kVersion,   // the program's name and version, exit code 0
};

struct CommandLine {
  CommandKind kind = CommandKind::kUsage;
  std::string model;   // chpname1 as typed
  std::string second;  // chpname2 as typed
  FeatureSwitches switches;
};

// Reads the words after the program name. "--help" or "--version" as the
// only word asks for that text; anywhere else they are ordinary words. A
// transfer takes the first three words (further words are ignored); fewer
// than three words, a third word that does not begin with "/", or a flag
// other than H, h, F, f and * give kUsage.
CommandLine ParseCommandLine(const std::vector<std::string>& words);

}  // namespace velta
