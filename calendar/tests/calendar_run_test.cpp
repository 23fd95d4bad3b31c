#include "calendar_run.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "temp_dir.h"

namespace calendar {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

// The date the runs below take as today.
constexpr CalendarDate kToday{9, 15, 2024};

// The file for a month line and its week lines: the weekday line after the
// month line, CR LF after every line, one Ctrl-Z at the end.
std::string CalendarFile(const std::string& monthLine, std::initializer_list<const char*> weeks) {
  std::string text = monthLine + "\r\n";
  text += "@WEEKDAY = \tSun\tMon\tTues\tWed\tThur\tFri\tSat\r\n";
  for (const char* week : weeks) text += std::string(week) + "\r\n";
  return text + '\x1a';
}

const std::string kJanuary1992 =
    CalendarFile("@MONTH = January 1992", {"@CalendarDates = \t\t\t\t1\t2\t3\t4",
                                           "@CalendarDates = \t5\t6\t7\t8\t9\t10\t11",
                                           "@CalendarDates = \t12\t13\t14\t15\t16\t17\t18",
                                           "@CalendarDates = \t19\t20\t21\t22\t23\t24\t25",
                                           "@CalendarDates = \t26\t27\t28\t29\t30\t31"});

std::string Joined(const std::vector<std::string>& params) {
  std::string text;
  for (const std::string& p : params) text += "[" + p + "]";
  return text;
}

// Each test runs in a directory of its own, where CALENDAR.TXT lands.
class RunCalendarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = fs::current_path();
    fs::current_path(dir_.path());
  }
  void TearDown() override { fs::current_path(previous_); }

  int Run(const std::vector<std::string>& params) {
    DiskOutputFile output;
    messages_.str("");
    return RunCalendar(params, kToday, output, messages_);
  }
  std::string Messages() const { return messages_.str(); }

  TempDir dir_;
  fs::path previous_;
  std::ostringstream messages_;
};

struct WrittenCase {
  std::vector<std::string> params;
  std::string file;  // where the calendar is expected
  std::string expected;
};

TEST_F(RunCalendarTest, WritesTheMonthAskedForByteForByte) {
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
  fs::create_directories("sub/dir");
  for (const WrittenCase& c : cases) {
    SCOPED_TRACE(Joined(c.params));
    fs::remove(c.file);
    EXPECT_EQ(Run(c.params), kSuccessStatus);
    EXPECT_EQ(Messages(), "");
    EXPECT_EQ(ReadFile(c.file), c.expected);
  }
}

TEST_F(RunCalendarTest, TakesTwoDigitMonthsFromToday) {
  DiskOutputFile output;
  EXPECT_EQ(RunCalendar({}, CalendarDate{12, 31, 1999}, output, messages_), kSuccessStatus);
  EXPECT_EQ(ReadFile("CALENDAR.TXT"),
            CalendarFile("@MONTH = December 1999",
                         {"@CalendarDates = \t\t\t\t1\t2\t3\t4",
                          "@CalendarDates = \t5\t6\t7\t8\t9\t10\t11",
                          "@CalendarDates = \t12\t13\t14\t15\t16\t17\t18",
                          "@CalendarDates = \t19\t20\t21\t22\t23\t24\t25",
                          "@CalendarDates = \t26\t27\t28\t29\t30\t31"}));
}

// Other ways of asking, each giving the same file as a plain request.
TEST_F(RunCalendarTest, ReadsMonthWordsAndOddYearsAsAUserMeansThem) {
  struct SameCase {
    std::vector<std::string> params;
    std::vector<std::string> plain;
  };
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
    ASSERT_EQ(Run(c.plain), kSuccessStatus);
    const std::string plain = ReadFile("CALENDAR.TXT");
    EXPECT_EQ(Run(c.params), kSuccessStatus);
    EXPECT_EQ(Messages(), "");
    EXPECT_EQ(ReadFile("CALENDAR.TXT"), plain);
  }
}

TEST_F(RunCalendarTest, ReplacesALongerFileWhole) {
  WriteFile("CALENDAR.TXT", std::string(5000, 'x'));
  EXPECT_EQ(Run({"1", "1992"}), kSuccessStatus);
  EXPECT_EQ(ReadFile("CALENDAR.TXT"), kJanuary1992);
}

TEST_F(RunCalendarTest, KeepsALongOutputNameWhole) {
  const std::string name = std::string(120, 'n') + ".calendar.txt";
  EXPECT_EQ(Run({"1", "1992", name}), kSuccessStatus);
  EXPECT_EQ(ReadFile(name), kJanuary1992);
}

struct RefusedCase {
  std::vector<std::string> params;
  std::string_view message;
};

// A refused month or year leaves an existing file as it was and a new one
// behind empty.
TEST_F(RunCalendarTest, RefusesABadMonthOrYearWithoutEmptyingTheFile) {
  const RefusedCase cases[] = {
      {{"13", "1992"}, kInvalidMonthMessage},
      {{"0", "1992"}, kInvalidMonthMessage},
      {{"abc", "1992"}, kInvalidMonthMessage},
      {{"", "1992"}, kInvalidMonthMessage},
      {{"-1", "1992"}, kInvalidMonthMessage},
      {{"65537", "1992"}, kInvalidMonthMessage},  // would wrap to 1 in 16 bits
      {{"1 3", "1992"}, kInvalidMonthMessage},
      {{"--help", "1992"}, kInvalidMonthMessage},
      {{std::string(10000, '7'), "1992"}, kInvalidMonthMessage},
      {{"1", "-5"}, kInvalidYearMessage},
      {{"1", "32768"}, kInvalidYearMessage},
      {{"1", "65536"}, kInvalidYearMessage},
      {{"1", std::string(10000, '9')}, kInvalidYearMessage},
  };
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(Joined(c.params).substr(0, 40));
    fs::remove("CALENDAR.TXT");
    EXPECT_EQ(Run(c.params), kFailureStatus);
    EXPECT_EQ(Messages(), std::string(c.message) + "\n");
    EXPECT_TRUE(fs::exists("CALENDAR.TXT"));
    EXPECT_EQ(ReadFile("CALENDAR.TXT"), "");

    WriteFile("CALENDAR.TXT", "the user's own file");
    EXPECT_EQ(Run(c.params), kFailureStatus);
    EXPECT_EQ(ReadFile("CALENDAR.TXT"), "the user's own file");
  }
}

TEST_F(RunCalendarTest, RefusesAFourthParameterBeforeTouchingAnyFile) {
  EXPECT_EQ(Run({"1", "1992", "out.txt", "extra"}), kFailureStatus);
  EXPECT_EQ(Messages(), std::string(kTooManyParametersMessage) + "\n");
  EXPECT_FALSE(fs::exists("out.txt"));
  EXPECT_FALSE(fs::exists("CALENDAR.TXT"));

  WriteFile("out.txt", "kept");
  EXPECT_EQ(Run({"1", "1992", "out.txt", "a", "b"}), kFailureStatus);
  EXPECT_EQ(ReadFile("out.txt"), "kept");
}

TEST_F(RunCalendarTest, SaysWhenTheOutputCannotBeOpened) {
  fs::create_directory("adir");
  const std::string names[] = {
      "missing/CALENDAR.TXT",
      "adir",
      "",
      std::string(300, 'l') + ".txt",  // longer than a name may be
  };
  for (const std::string& name : names) {
    SCOPED_TRACE(name.substr(0, 40));
    EXPECT_EQ(Run({"1", "1992", name}), kFailureStatus);
    EXPECT_EQ(Messages(), std::string(kCannotOpenMessage) + "\n");
  }
  EXPECT_FALSE(fs::exists("missing"));
}

TEST_F(RunCalendarTest, SaysWhenTheDirectoryIsNotWritable) {
  if (::geteuid() == 0) GTEST_SKIP() << "root may write anywhere";
  fs::create_directory("locked");
  ::chmod("locked", 0555);
  EXPECT_EQ(Run({"1", "1992", "locked/CALENDAR.TXT"}), kFailureStatus);
  EXPECT_EQ(Messages(), std::string(kCannotOpenMessage) + "\n");
}

TEST_F(RunCalendarTest, StopsWithAMessageWhenTheDiskIsFull) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  EXPECT_EQ(Run({"1", "1992", "/dev/full"}), kFailureStatus);
  EXPECT_EQ(Messages(), WriteErrorMessage(ENOSPC) + "\n");
}

// An output file whose steps fail on demand, recording what was asked.
class FailingOutputFile : public OutputFile {
 public:
  int openError = 0, emptyError = 0, writeError = 0, closeError = 0;
  std::vector<std::string> calls;
  std::string written;

  int Open(const std::string& name) override {
    calls.push_back("open " + name);
    return openError;
  }
  int Empty() override {
    calls.push_back("empty");
    return emptyError;
  }
  int Write(std::string_view bytes) override {
    calls.push_back("write");
    if (writeError == 0) written += bytes;
    return writeError;
  }
  int Close() override {
    calls.push_back("close");
    return closeError;
  }
};

TEST(RunCalendarSteps, ReportEveryFailureAndDoNoMoreAfterIt) {
  using Calls = std::vector<std::string>;
  struct StepCase {
    const char* label;
    int FailingOutputFile::*error;
    int value;
    Calls calls;
    std::string message;
  };
  const StepCase cases[] = {
      {"no permission",
       &FailingOutputFile::openError,
       EACCES,
       Calls{"open CALENDAR.TXT"},
       std::string(kCannotOpenMessage)},
      {"read-only disk",
       &FailingOutputFile::openError,
       EROFS,
       Calls{"open CALENDAR.TXT"},
       std::string(kCannotOpenMessage)},
      {"cannot empty",
       &FailingOutputFile::emptyError,
       EIO,
       Calls{"open CALENDAR.TXT", "empty", "close"},
       WriteErrorMessage(EIO)},
      {"disk full",
       &FailingOutputFile::writeError,
       ENOSPC,
       Calls{"open CALENDAR.TXT", "empty", "write", "close"},
       WriteErrorMessage(ENOSPC)},
      {"quota at close",
       &FailingOutputFile::closeError,
       EDQUOT,
       Calls{"open CALENDAR.TXT", "empty", "write", "close"},
       WriteErrorMessage(EDQUOT)},
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE(c.label);
    FailingOutputFile output;
    output.*c.error = c.value;
    std::ostringstream messages;
    EXPECT_EQ(RunCalendar({"1", "1992"}, kToday, output, messages), kFailureStatus);
    EXPECT_EQ(output.calls, c.calls);
    EXPECT_EQ(messages.str(), c.message + "\n");
  }
}

TEST(RunCalendarSteps, OpenBeforeReadingTheMonthAndEmptyOnlyAValidOne) {
  FailingOutputFile refused;
  std::ostringstream messages;
  EXPECT_EQ(RunCalendar({"13", "1992", "x"}, kToday, refused, messages), kFailureStatus);
  EXPECT_EQ(refused.calls, (std::vector<std::string>{"open x", "close"}));

  FailingOutputFile written;
  EXPECT_EQ(RunCalendar({"1", "1992", "x"}, kToday, written, messages), kSuccessStatus);
  EXPECT_EQ(written.calls, (std::vector<std::string>{"open x", "empty", "write", "close"}));
  EXPECT_EQ(written.written, kJanuary1992);
}

}  // namespace
}  // namespace calendar
