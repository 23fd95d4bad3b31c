#include "calendar_run.h"

#include <cstring>

#include "month_grid.h"
#include "parse_date.h"

namespace calendar {

namespace {

constexpr long kLastYear = 32767;

// Today's month as the date text holds it: two characters, a blank first
// for months 1 to 9.
std::string TwoWide(long month) {
  std::string text = std::to_string(month);
  return text.size() < 2 ? " " + text : text;
}

}  // namespace

std::string WriteErrorMessage(int error) {
  return std::string("** Error writing output calendar file (") + std::strerror(error) + ") **";
}

int RunCalendar(const std::vector<std::string>& params, const CalendarDate& today,
                OutputFile& output, std::ostream& messages) {
  if (params.size() > 3) {
    messages << kTooManyParametersMessage << '\n';
    return kFailureStatus;
  }
  const std::string name = params.size() == 3 ? params[2] : std::string(kDefaultOutputName);
  if (output.Open(name) != 0) {
    messages << kCannotOpenMessage << '\n';
    return kFailureStatus;
  }

  const CalendarDate current = NormalizeDate(today).date;
  const std::string month_text = params.size() >= 1 ? params[0] : TwoWide(current.month);
  const std::string year_text = params.size() >= 2 ? params[1] : std::to_string(current.year);
  CalendarDate asked = ParseDate(month_text + "/1/" + year_text, '/');

  // A refused calendar closes the file untouched: it keeps what it held.
  if (asked.month < 1 || asked.month > 12) {
    messages << kInvalidMonthMessage << '\n';
    output.Close();
    return kFailureStatus;
  }
  if (asked.year < 0 || asked.year > kLastYear) {
    messages << kInvalidYearMessage << '\n';
    output.Close();
    return kFailureStatus;
  }
  if (asked.year < 100) asked.year += 1900;

  const std::string text = FormatMonth(asked.month, asked.year);
  int error = output.Empty();
  if (error == 0) error = output.Write(text);
  // Closed even after a failed write: the partly written file stays.
  const int close_error = output.Close();
  if (error == 0) error = close_error;
  if (error != 0) {
    messages << WriteErrorMessage(error) << '\n';
    return kFailureStatus;
  }
  return kSuccessStatus;
}

}  // namespace calendar
