#pragma once
// What the tests of whole calendar runs share: today's date, the file of a
// month, and a fixture that runs in a folder of its own.
#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "calendar_run.h"
#include "suite_test/temp_folder.h"
#include "suite_test/whole_file.h"

namespace calendar::testing {

using suite_test::ReadWholeFile;
using suite_test::WriteWholeFile;

// The date the runs take as today.
inline constexpr CalendarDate kToday{9, 15, 2024};

// The file for a month line and its week lines: the weekday line after the
// month line, CR LF after every line, one Ctrl-Z at the end.
inline std::string CalendarFile(const std::string& month_line,
                                std::initializer_list<const char*> weeks) {
  std::string text = month_line + "\r\n";
  text += "@WEEKDAY = \tSun\tMon\tTues\tWed\tThur\tFri\tSat\r\n";
  for (const char* week : weeks) text += std::string(week) + "\r\n";
  return text + '\x1a';
}

inline const std::string kJanuary1992 =
    CalendarFile("@MONTH = January 1992", {"@CalendarDates = \t\t\t\t1\t2\t3\t4",
                                           "@CalendarDates = \t5\t6\t7\t8\t9\t10\t11",
                                           "@CalendarDates = \t12\t13\t14\t15\t16\t17\t18",
                                           "@CalendarDates = \t19\t20\t21\t22\t23\t24\t25",
                                           "@CalendarDates = \t26\t27\t28\t29\t30\t31"});

inline std::string Joined(const std::vector<std::string>& params) {
  std::string text;
  for (const std::string& p : params) text += "[" + p + "]";
  return text;
}

// Each test runs in a folder of its own, where CALENDAR.TXT lands.
class RunCalendarTest : public ::testing::Test {
 protected:
  int Run(const std::vector<std::string>& params, const Reform& reform = kReform1582) {
    PosixFileSystem files;
    messages_.str("");
    return RunCalendar(params, kToday, files, messages_, reform);
  }
  std::string Messages() const { return messages_.str(); }

  suite_test::TempFolder dir_{suite_test::TempFolder::Mode::kEnter};
  std::ostringstream messages_;
};

}  // namespace calendar::testing
