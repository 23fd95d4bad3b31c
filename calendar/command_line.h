#pragma once
// calendar's command line: the parameters of a calendar, or a lone --help
// or --version.
#include <string>
#include <vector>

namespace calendar {

enum class CommandKind {
  kCalendar,  // the words are the parameters [month [year [output file]]]
  kHelp,      // the usage text
  kVersion,   // the program's name and version
};

// Reads the words after the program name. "--help" or "--version" as the
// only word asks for that text; anywhere else they are ordinary parameters
// (a month word, a year or a file name). Never fails: how many parameters
// there are is the calendar's own test.
CommandKind ParseCommandLine(const std::vector<std::string>& words);

}  // namespace calendar
