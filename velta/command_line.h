// What VELTA's command line asks for: the three words of a transfer and the
// flags they switch on, or a lone --help or --version.
#pragma once

#include <string>
#include <vector>

#include "transfer/feature_switches.h"

namespace velta {

// The arguments after the program's name.
using Words = std::vector<std::string>;

enum class Action {
  kTransfer,     // the model, the second chapter and the switches are given
  kShowUsage,    // the words do not make a transfer: the DOS usage text, exit code 1
  kShowHelp,     // --help: the help text, exit code 0
  kShowVersion,  // --version: the program's name and version, exit code 0
};

struct Command {
  Action action = Action::kShowUsage;
  std::string model;   // chpname1 as typed
  std::string second;  // chpname2 as typed
  FeatureSwitches switches;
};

// "--help" or "--version" as the only word asks for that text; anywhere else
// they are ordinary words. A transfer takes the first three words (further
// words are ignored); fewer than three words, a third word that does not
// begin with "/", or a flag other than H, h, F, f and * give kShowUsage.
Command ParseCommandLine(const Words& words);

}  // namespace velta
