#pragma once
// FACELIST's command line: the width table and the sample text, or a lone
// --help or --version.
#include <string>
#include <string_view>
#include <vector>

namespace facelist {

inline constexpr std::string_view kDefaultSample = "ABCDE abcde 12345";

enum class CommandKind {
  kSpecimen,  // a width table is named: write its specimen
  kUsage,     // no word: the usage text, exit code 1
  kHelp,      // the usage text alone, exit code 0
  kVersion,   // the program's name and version, exit code 0
};

struct CommandLine {
  CommandKind kind = CommandKind::kUsage;
  std::string table;                   // the width table name as typed
  std::string sample{kDefaultSample};  // the second word, when there is one
};

// Reads the words after the program name. "--help" or "--version" as the
// only word asks for that text; anywhere else they are ordinary words. The
// first word names the width table and the second, if any, replaces the
// default sample (even when empty); further words are ignored.
CommandLine ParseCommandLine(const std::vector<std::string>& words);

}  // namespace facelist
