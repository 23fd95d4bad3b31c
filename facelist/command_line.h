#pragma once
// What FACELIST's command line asks for: the width table and the sample
// text, or a lone --help or --version.
#include <string>
#include <string_view>
#include <vector>

namespace facelist {

// The arguments after the program's name.
using Words = std::vector<std::string>;

inline constexpr std::string_view kDefaultSample = "ABCDE abcde 12345";

enum class Action {
  kSpecimen,     // a width table is named: write its specimen
  kShowUsage,    // no word: the DOS usage text, exit code 1
  kShowHelp,     // --help: the help text, exit code 0
  kShowVersion,  // --version: the program's name and version, exit code 0
};

struct Command {
  Action action = Action::kShowUsage;
  std::string table;                   // the width table name as typed
  std::string sample{kDefaultSample};  // the second word, when there is one
};

// "--help" or "--version" as the only word asks for that text; anywhere else
// they are ordinary words. The first word names the width table and the
// second, if any, replaces the default sample (even when empty); further
// words are ignored.
Command ParseCommandLine(const Words& words);

}  // namespace facelist
