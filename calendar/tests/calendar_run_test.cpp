/*
 * Checks the files that successful runs write, byte for byte. Most tests go through the fixture:
 * Run gets the parameters, Messages gives what was reported, and the file is then read back from
 * disk. Expected files are either spelled out row by row or taken from a plainer request for the
 * same month. Many runs share the default name CALENDAR.TXT, so a result has to be read before the
 * next run replaces it.
 */
#include "calendar_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "run_calendar_fixture.h"

namespace calendar {
namespace {

namespace fs = std::filesystem;
using testing::CalendarFile;
using testing::Joined;
using testing::kJanuary1992;
using testing::ReadWholeFile;
using testing::RunCalendarTest;
using testing::WriteWholeFile;

// One request with the file it should produce; file differs from CALENDAR.TXT only when a third
// parameter names another.
struct WrittenCase {
  std::vector<std::string> params;
  std::string file;  // where the calendar is expected
  std::string expected;
};

// Weeks start on Sunday and each cell follows a tab, so a month that begins after n blank cells
// has n + 1 tabs before its 1. February 2000 begins on a Tuesday: two blank cells, three tabs.
TEST_F(RunCalendarTest, WritesTheMonthAskedForByteForByte) {
  // The years probe the calendar rules. 1900 is not a leap year but 2000 is, and in October 1582
  // Thursday the 4th is followed by Friday the 15th, which leaves 21 days. Years below 100 count
  // from 1900, so 5 is 1905, while 100 is taken as it stands. 32767 is the largest year accepted.
  const WrittenCase cases[] = {
      {{"1", "1992"}, "CALENDAR.TXT", kJanuary1992},
      {{"jan", "92"}, "CALENDAR.TXT", kJanuary1992},
      {{"JAN", "1992"}, "CALENDAR.TXT", kJanuary1992},
      // Six blank cells; 29 closes the fifth week with no extra line end.
      {{"2", "1992"},
       "CALENDAR.TXT",
       CalendarFile("@MONTH = February 1992",
                    {"@CalendarDates = \t\t\t\t\t\t\t1",
                     "@CalendarDates = \t2\t3\t4\t5\t6\t7\t8",
                     "@CalendarDates = \t9\t10\t11\t12\t13\t14\t15",
                     "@CalendarDates = \t16\t17\t18\t19\t20\t21\t22",
                     "@CalendarDates = \t23\t24\t25\t26\t27\t28\t29"})},
      {{"2", "1900"},
       "CALENDAR.TXT",
       CalendarFile("@MONTH = February 1900",
                    {"@CalendarDates = \t\t\t\t\t1\t2\t3",
                     "@CalendarDates = \t4\t5\t6\t7\t8\t9\t10",
                     "@CalendarDates = \t11\t12\t13\t14\t15\t16\t17",
                     "@CalendarDates = \t18\t19\t20\t21\t22\t23\t24",
                     "@CalendarDates = \t25\t26\t27\t28"})},
      {{"2", "2000"},
       "CALENDAR.TXT",
       CalendarFile("@MONTH = February 2000",
                    {"@CalendarDates = \t\t\t1\t2\t3\t4\t5",
                     "@CalendarDates = \t6\t7\t8\t9\t10\t11\t12",
                     "@CalendarDates = \t13\t14\t15\t16\t17\t18\t19",
                     "@CalendarDates = \t20\t21\t22\t23\t24\t25\t26",
                     "@CalendarDates = \t27\t28\t29"})},
      {{"feb", "1500"},  // Julian: 1500 is a leap year
       "CALENDAR.TXT",
       CalendarFile("@MONTH = February 1500",
                    {"@CalendarDates = \t\t\t\t\t\t\t1",
                     "@CalendarDates = \t2\t3\t4\t5\t6\t7\t8",
                     "@CalendarDates = \t9\t10\t11\t12\t13\t14\t15",
                     "@CalendarDates = \t16\t17\t18\t19\t20\t21\t22",
                     "@CalendarDates = \t23\t24\t25\t26\t27\t28\t29"})},
      {{"oct", "1582"},
       "CALENDAR.TXT",
       CalendarFile("@MONTH = October 1582",
                    {"@CalendarDates = \t\t1\t2\t3\t4\t15\t16",
                     "@CalendarDates = \t17\t18\t19\t20\t21\t22\t23",
                     "@CalendarDates = \t24\t25\t26\t27\t28\t29\t30",
                     "@CalendarDates = \t31"})},
      {{"1", "5"},
       "CALENDAR.TXT",
       CalendarFile("@MONTH = January 1905",
                    {"@CalendarDates = \t1\t2\t3\t4\t5\t6\t7",
                     "@CalendarDates = \t8\t9\t10\t11\t12\t13\t14",
                     "@CalendarDates = \t15\t16\t17\t18\t19\t20\t21",
                     "@CalendarDates = \t22\t23\t24\t25\t26\t27\t28",
                     "@CalendarDates = \t29\t30\t31"})},
      {{"1", "100"},
       "CALENDAR.TXT",
       CalendarFile("@MONTH = January 100",
                    {"@CalendarDates = \t\t\t\t1\t2\t3\t4",
                     "@CalendarDates = \t5\t6\t7\t8\t9\t10\t11",
                     "@CalendarDates = \t12\t13\t14\t15\t16\t17\t18",
                     "@CalendarDates = \t19\t20\t21\t22\t23\t24\t25",
                     "@CalendarDates = \t26\t27\t28\t29\t30\t31"})},
      {{"dec", "32767"},
       "CALENDAR.TXT",
       CalendarFile("@MONTH = December 32767",
                    {"@CalendarDates = \t\t\t\t\t\t1\t2",
                     "@CalendarDates = \t3\t4\t5\t6\t7\t8\t9",
                     "@CalendarDates = \t10\t11\t12\t13\t14\t15\t16",
                     "@CalendarDates = \t17\t18\t19\t20\t21\t22\t23",
                     "@CalendarDates = \t24\t25\t26\t27\t28\t29\t30",
                     "@CalendarDates = \t31"})},
      {{"3", "1992", "MARCH.TXT"},
       "MARCH.TXT",
       CalendarFile("@MONTH = March 1992",
                    {"@CalendarDates = \t1\t2\t3\t4\t5\t6\t7",
                     "@CalendarDates = \t8\t9\t10\t11\t12\t13\t14",
                     "@CalendarDates = \t15\t16\t17\t18\t19\t20\t21",
                     "@CalendarDates = \t22\t23\t24\t25\t26\t27\t28",
                     "@CalendarDates = \t29\t30\t31"})},
      {{"1", "1992", "sub/dir/jan.txt"}, "sub/dir/jan.txt", kJanuary1992},
      // Today's month and year fill in what is not given.
      {{},
       "CALENDAR.TXT",
       CalendarFile("@MONTH = September 2024",
                    {"@CalendarDates = \t1\t2\t3\t4\t5\t6\t7",
                     "@CalendarDates = \t8\t9\t10\t11\t12\t13\t14",
                     "@CalendarDates = \t15\t16\t17\t18\t19\t20\t21",
                     "@CalendarDates = \t22\t23\t24\t25\t26\t27\t28",
                     "@CalendarDates = \t29\t30"})},
      {{"Feb"},
       "CALENDAR.TXT",
       CalendarFile("@MONTH = February 2024",
                    {"@CalendarDates = \t\t\t\t\t1\t2\t3",
                     "@CalendarDates = \t4\t5\t6\t7\t8\t9\t10",
                     "@CalendarDates = \t11\t12\t13\t14\t15\t16\t17",
                     "@CalendarDates = \t18\t19\t20\t21\t22\t23\t24",
                     "@CalendarDates = \t25\t26\t27\t28\t29"})},
  };
  // A run does not create directories, so the path of the sub/dir case has to exist beforehand.
  fs::create_directories("sub/dir");
  for (const WrittenCase& c : cases) {
    SCOPED_TRACE(Joined(c.params));
    // Several cases expect the same content under the same name. Without the removal, a run that
    // wrote nothing could pass on the file left by the case before.
    fs::remove(c.file);
    EXPECT_EQ(Run(c.params), kSuccessStatus);
    // A successful run reports nothing.
    EXPECT_EQ(Messages(), "");
    EXPECT_EQ(ReadWholeFile(c.file), c.expected);
  }
}

// The other tests take today from the fixture, a date in September. Here the month has two digits
// and the date is the last day of its year, so the file must still show December 1999 and not the
// month after.
TEST_F(RunCalendarTest, TakesTwoDigitMonthsFromToday) {
  PosixFileSystem output;
  // RunCalendar is called directly because the date is its second argument; the messages still go
  // to the fixture's stream.
  EXPECT_EQ(RunCalendar({}, CalendarDate{12, 31, 1999}, output, messages_), kSuccessStatus);
  EXPECT_EQ(ReadWholeFile("CALENDAR.TXT"),
            CalendarFile("@MONTH = December 1999",
                         {"@CalendarDates = \t\t\t\t1\t2\t3\t4",
                          "@CalendarDates = \t5\t6\t7\t8\t9\t10\t11",
                          "@CalendarDates = \t12\t13\t14\t15\t16\t17\t18",
                          "@CalendarDates = \t19\t20\t21\t22\t23\t24\t25",
                          "@CalendarDates = \t26\t27\t28\t29\t30\t31"}));
}

// Other ways of asking, each giving the same file as a plain request.
TEST_F(RunCalendarTest, ReadsMonthWordsAndOddYearsAsAUserMeansThem) {
  // plain is the simple request whose file serves as the expected result for params.
  struct SameCase {
    std::vector<std::string> params;
    std::vector<std::string> plain;
  };
  // A month name counts anywhere in the word, so "xMAYx" is May. Spaces drop out of a number, so "
  // 19 92 " is 1992, and leading zeros do not change its value. Years 0 to 99 have 1900 added: 99
  // is 1999 and 0 is 1900.
  const SameCase cases[] = {
      {{"january", "1992"}, {"1", "1992"}},
      {{"December", "92"}, {"12", "1992"}},
      {{"xMAYx", "92"}, {"5", "1992"}},
      {{"01", "1992"}, {"1", "1992"}},
      {{" 1 ", " 19 92 "}, {"1", "1992"}},
      {{"12", "0001992"}, {"12", "1992"}},
      {{"1", "99"}, {"1", "1999"}},
      {{"1", "0"}, {"1", "1900"}},
      // A year that is not a number is year 0, that is 1900.
      {{"1", "abc"}, {"1", "1900"}},
      {{"1", ""}, {"1", "1900"}},
  };
  for (const SameCase& c : cases) {
    SCOPED_TRACE(Joined(c.params));
    // Without a good plain file there is nothing to compare with, so a failure here ends the test.
    ASSERT_EQ(Run(c.plain), kSuccessStatus);
    // The text is kept in memory because the next run writes to the same file.
    const std::string plain = ReadWholeFile("CALENDAR.TXT");
    EXPECT_EQ(Run(c.params), kSuccessStatus);
    EXPECT_EQ(Messages(), "");
    EXPECT_EQ(ReadWholeFile("CALENDAR.TXT"), plain);
  }
}

TEST_F(RunCalendarTest, ReplacesALongerFileWhole) {
  // 5000 bytes is far more than a month takes. Opening does not truncate, so if the file were not
  // emptied before the write, the tail of x's would remain after the calendar.
  WriteWholeFile("CALENDAR.TXT", std::string(5000, 'x'));
  EXPECT_EQ(Run({"1", "1992"}), kSuccessStatus);
  EXPECT_EQ(ReadWholeFile("CALENDAR.TXT"), kJanuary1992);
}

TEST_F(RunCalendarTest, KeepsALongOutputNameWhole) {
  // The name has 133 characters. If it were cut short anywhere, the calendar would land in another
  // file and the read below would not find it.
  const std::string name = std::string(120, 'n') + ".calendar.txt";
  EXPECT_EQ(Run({"1", "1992", name}), kSuccessStatus);
  EXPECT_EQ(ReadWholeFile(name), kJanuary1992);
}

TEST_F(RunCalendarTest, NamesEveryMonthInItsMonthLine) {
  // The names stand in calendar order, so the position of each word is its month number.
  std::istringstream names(
      "January February March April May June July August September October November December");
  std::string name;
  // The loop ends when the words run out, after month 12.
  for (long month = 1; names >> name; ++month) {
    SCOPED_TRACE(name);
    ASSERT_EQ(Run({std::to_string(month), "1992"}), kSuccessStatus);
    // rfind with position 0 can match only at the very start, so 0 means that the file begins with
    // this line. The year and the line end are part of the text, so nothing may stand between or
    // after the name and year.
    EXPECT_EQ(ReadWholeFile("CALENDAR.TXT").rfind("@MONTH = " + name + " 1992\r\n", 0), 0u);
  }
}

}  // namespace
}  // namespace calendar
