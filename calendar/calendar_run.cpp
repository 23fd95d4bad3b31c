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

std::string OutputName(const std::vector<std::string>& params, size_t index) {
  return params.size() > index ? params[index] : std::string(kDefaultOutputName);
}

// Closes the file after its last write (or the failure of one) and says
// what went wrong, the first failure first. Even after a failed write the
// file is closed: what was written stays.
int FinishFile(FileSystem& files, int fd, int error, std::ostream& messages) {
  const int close_error = files.Close(fd);
  if (error == 0) error = close_error;
  if (error != 0) {
    messages << WriteErrorMessage(error) << '\n';
    return kFailureStatus;
  }
  return kSuccessStatus;
}

}  // namespace

std::string WriteErrorMessage(int error) {
  return std::string("** Error writing output calendar file (") + std::strerror(error) + ") **";
}

int RunCalendar(const std::vector<std::string>& params, const CalendarDate& today,
                FileSystem& files, std::ostream& messages, const Reform& reform) {
  if (params.size() > 3) {
    messages << kTooManyParametersMessage << '\n';
    return kFailureStatus;
  }
  const OpenedFile output = files.OpenForWriting(OutputName(params, 2));
  if (output.error != 0) {
    messages << kCannotOpenMessage << '\n';
    return kFailureStatus;
  }

  // The system's date is a Gregorian one, whatever calendar is written.
  const CalendarDate current = NormalizeDate(today).date;
  const std::string month_text = params.size() >= 1 ? params[0] : TwoWide(current.month);
  const std::string year_text = params.size() >= 2 ? params[1] : std::to_string(current.year);
  CalendarDate asked = ParseDate(month_text + "/1/" + year_text, '/');

  // A refused calendar closes the file untouched: it keeps what it held.
  if (asked.month < 1 || asked.month > 12) {
    messages << kInvalidMonthMessage << '\n';
    files.Close(output.fd);
    return kFailureStatus;
  }
  if (asked.year < 0 || asked.year > kLastYear) {
    messages << kInvalidYearMessage << '\n';
    files.Close(output.fd);
    return kFailureStatus;
  }
  if (asked.year < 100) asked.year += 1900;

  int error = files.Empty(output.fd);
  if (error == 0) error = files.Write(output.fd, FormatMonth(asked.month, asked.year, reform));
  return FinishFile(files, output.fd, error, messages);
}

int RunYear(long year, const std::vector<std::string>& params, FileSystem& files,
            std::ostream& messages, const Reform& reform) {
  const OpenedFile output = files.OpenForWriting(OutputName(params, 0));
  if (output.error != 0) {
    messages << kCannotOpenMessage << '\n';
    return kFailureStatus;
  }
  int error = files.Empty(output.fd);
  // Month by month, so that a failure mid-year leaves the months before it.
  for (long month = 1; month <= 12 && error == 0; ++month) {
    std::string text = FormatMonthLines(month, year, reform);
    if (month == 12) text += kEndOfFile;
    error = files.Write(output.fd, text);
  }
  return FinishFile(files, output.fd, error, messages);
}

}  // namespace calendar
