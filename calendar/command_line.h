#pragma once
// calendar's command line: the DOS parameters of one month, or the new
// form for a whole year, each after an optional change of calendar; or a
// lone --help or --version.
#include <string>
#include <vector>

#include "date_arithmetic.h"

namespace calendar {

using Words = std::vector<std::string>;

enum class Action {
  kShowHelp,
  kShowVersion,
  kUsageError,  // a misused --reform or --year; reason says how
  kMonth,       // params are [month [year [output file]]]
  kYear,        // year of --year, params are [output file]
};

struct Command {
  Action action = Action::kMonth;
  Reform reform = kReform1582;
  Words params;        // the words after the options
  long year = 0;       // for kYear, 100 to 32767 (0 to 99 already read as 1900 to 1999)
  std::string reason;  // for kUsageError
};

// Reads the words after the program name. "--help" or "--version" as the
// only word asks for that text. Options come before the first other word:
// --reform=WHERE (see ParseReform) and --year YEAR (or --year=YEAR, YEAR a
// number from 0 to 32767), each at most once; from the first other word on,
// every word is a DOS parameter, whatever it looks like, so "--help" as a
// month is no month and as the third parameter a file name. How many DOS
// parameters there are is the calendar's own test; with --year at most one
// word (the output file) may follow. A word that misuses an option gives
// kUsageError with the reason.
Command ParseCommandLine(const Words& words);

}  // namespace calendar
