#pragma once
// The program as the shell starts it: its words, the clock, one run.
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "clock.h"
#include "output_file.h"

namespace calendar {

constexpr std::string_view kUsageText =
    "usage: calendar [month [year [outputfile]]]\n"
    "Writes the calendar of one month as tagged text to outputfile\n"
    "(CALENDAR.TXT in the current directory when it is not given).\n"
    "  month       1 to 12, or a month name or its first three letters in any\n"
    "              letter case (jan, Feb, MARCH); default: this month\n"
    "  year        0 to 99 mean 1900 to 1999; 100 to 32767 are taken as\n"
    "              written; default: this year\n"
    "  outputfile  the file to write; an existing file is replaced\n";
constexpr std::string_view kNoDateMessage = "** Cannot read the system date **";

// Runs calendar with the words after its name. A lone --help or --version
// writes its text to out and returns 0, or 1 when out cannot take it.
// Otherwise writes the calendar the words ask for (see RunCalendar), today's
// date from clock filling in a missing month or year, and returns its
// status; when the clock has no date and the month or the year is missing,
// writes kNoDateMessage and returns kFailureStatus without opening a file.
// Messages go to out, which is flushed before the return.
int RunCalendarProgram(const std::vector<std::string>& words, const Clock& clock,
                       OutputFile& output, std::ostream& out);

}  // namespace calendar
