#pragma once
// One run of the program: the parameters in, one month's file out.
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "date_arithmetic.h"
#include "output_file.h"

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
// with the date today filling in a missing month or year.
// Returns kSuccessStatus after writing it; otherwise writes one message line
// to messages and returns kFailureStatus: more than three parameters (no file
// touched), an output that cannot be opened, an invalid month or year (the
// file is left as it was, or empty when it is new), or a failed write (what
// was written stays).
int RunCalendar(const std::vector<std::string>& params, const CalendarDate& today,
                OutputFile& output, std::ostream& messages);

}  // namespace calendar
