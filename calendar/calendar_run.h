#pragma once
// The calendar's own runs: the DOS parameters in, one month's file out; or
// a whole year into one file.
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "date_arithmetic.h"
#include "file_system.h"

namespace calendar {

constexpr int kSuccessStatus = 0;
constexpr int kFailureStatus = 999;  // the shell sees its low byte, 231

constexpr std::string_view kDefaultOutputName = "CALENDAR.TXT";
constexpr std::string_view kTooManyParametersMessage =
    "** Too many parameters to calendar program **";
constexpr std::string_view kCannotOpenMessage = "** Cannot open output calendar file **";
constexpr std::string_view kInvalidMonthMessage =
    "** Invalid month - must be 1..12 or 3-char. abbreviation **";
constexpr std::string_view kInvalidYearMessage = "** Invalid year - must be 0..32767 **";

// The message after a failed write, naming the errno value error.
std::string WriteErrorMessage(int error);

// Writes the calendar that params ([month [year [output name]]]) ask for,
// with the date today filling in a missing month or year, and the change of
// calendar reform.
// Returns kSuccessStatus after writing it; otherwise writes one message line
// to messages and returns kFailureStatus: more than three parameters (no file
// touched), an output that cannot be opened, an invalid month or year (the
// file is left as it was, or empty when it is new), or a failed write (what
// was written stays).
int RunCalendar(const std::vector<std::string>& params, const CalendarDate& today,
                FileSystem& files, std::ostream& messages, const Reform& reform = kReform1582);

// Writes the twelve months of year (100 to 32767) into the file that params
// ([output name], at most one) names, each month's lines as RunCalendar
// writes them, one Ctrl-Z after the last. Returns kSuccessStatus, or writes
// one message line and returns kFailureStatus when the output cannot be
// opened or a write fails (what was written stays).
int RunYear(long year, const std::vector<std::string>& params, FileSystem& files,
            std::ostream& messages, const Reform& reform = kReform1582);

}  // namespace calendar
