#pragma once
// calendar's library entry: one run of the program on its words.
//
// How a failure travels: the file system returns the errno of a failing
// call; the calendar runs map it to their DOS messages (on standard output,
// status 999); a misused new option is a usage error (standard error,
// status 2, no file touched); a --help or --version that standard output
// cannot take is status 1 with "calendar: standard output: REASON".
#include <string_view>

#include "command_line.h"
#include "system.h"

namespace calendar {

constexpr int kUsageErrorStatus = 2;
constexpr std::string_view kNoDateMessage = "** Cannot read the system date **";

// Runs calendar with the words after its name and returns the exit status.
// A lone --help or --version writes its text to standard output (0, or 1
// when it cannot be written). Otherwise writes the month or the year the
// words ask for (see RunCalendar and RunYear), today's date from the
// system filling in a missing month or year; when there is no date and the
// month or the year is missing, writes kNoDateMessage and returns
// kFailureStatus without opening a file. The calendar's messages go to
// standard output.
int Run(const Words& words, System& system);

}  // namespace calendar
