// calendar [month [year [outputfile]]]: writes one month as tagged text.
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "calendar_run.h"
#include "output_file.h"
#include "system_date.h"

namespace {

constexpr std::string_view kUsage =
    "usage: calendar [month [year [outputfile]]]\n"
    "Writes the calendar of one month as tagged text to outputfile\n"
    "(CALENDAR.TXT in the current directory when it is not given).\n"
    "  month       1 to 12, or a month name or its first three letters in any\n"
    "              letter case (jan, Feb, MARCH); default: this month\n"
    "  year        0 to 99 mean 1900 to 1999; 100 to 32767 are taken as\n"
    "              written; default: this year\n"
    "  outputfile  the file to write; an existing file is replaced\n";

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> params(argv + (argc > 0 ? 1 : argc), argv + argc);
  // Only a lone --help or --version; elsewhere they are ordinary parameters.
  if (params.size() == 1 && params[0] == "--help") {
    std::cout << kUsage;
    return std::cout.flush() ? 0 : 1;
  }
  if (params.size() == 1 && params[0] == "--version") {
    std::cout << "calendar " << CALENDAR_VERSION << '\n';
    return std::cout.flush() ? 0 : 1;
  }

  // The date fills in only a missing month or year.
  const std::optional<calendar::CalendarDate> today = calendar::ReadSystemDate();
  if (!today && params.size() < 2) {
    std::cout << "** Cannot read the system date **\n";
    return calendar::kFailureStatus;
  }
  calendar::DiskOutputFile output;
  const int status = calendar::RunCalendar(
      params, today.value_or(calendar::CalendarDate{1, 1, 1980}), output, std::cout);
  std::cout.flush();
  return status;
}
