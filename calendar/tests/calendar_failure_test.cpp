/*
 * Checks what a failing run reports and what it leaves on disk. The fixture tests run against real
 * files and look at the status, the message and the file afterwards. The RunCalendarSteps tests
 * put a FaultyFileSystem over a memory one, make a chosen step fail and compare the recorded
 * calls, which pins the order open, empty, write, close.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "calendar_run.h"
#include "fakes.h"
#include "run_calendar_fixture.h"

namespace calendar {
namespace {

namespace fs = std::filesystem;
using testing::FaultyFileSystem;
using testing::Joined;
using testing::kJanuary1992;
using testing::kToday;
using testing::MemoryFileSystem;
using testing::ReadWholeFile;
using testing::RunCalendarTest;
using testing::WriteWholeFile;

struct RefusedCase {
  std::vector<std::string> params;
  std::string_view message;
};

// A refused month or year leaves an existing file as it was and a new one
// behind empty.
TEST_F(RunCalendarTest, RefusesABadMonthOrYearWithoutEmptyingTheFile) {
  // By ParseDate's rules "abc" and "--help" read as month 0, "1 3" as 13, and a run of 10000
  // digits as kFieldLimit. In the year cases the month is valid, so the year is what gets refused:
  // 32768 is one past the largest year, and 65536 would wrap to 0 in 16 bits, a year that is
  // accepted as 1900.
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
    // Two cases hold 10000 digits, so the trace is cut to 40 characters.
    SCOPED_TRACE(Joined(c.params).substr(0, 40));
    // With the old file gone, the one found below must come from this run.
    fs::remove("CALENDAR.TXT");
    EXPECT_EQ(Run(c.params), kFailureStatus);
    EXPECT_EQ(Messages(), std::string(c.message) + "\n");
    EXPECT_TRUE(fs::exists("CALENDAR.TXT"));
    EXPECT_EQ(ReadWholeFile("CALENDAR.TXT"), "");

    // The second round starts from a file with content. It would lose that content if opening
    // truncated it, or if it were emptied before the month and year were checked.
    WriteWholeFile("CALENDAR.TXT", "the user's own file");
    EXPECT_EQ(Run(c.params), kFailureStatus);
    EXPECT_EQ(ReadWholeFile("CALENDAR.TXT"), "the user's own file");
  }
}

TEST_F(RunCalendarTest, RefusesAFourthParameterBeforeTouchingAnyFile) {
  // The first three parameters are valid, so the refusal can only come from their number. Neither
  // the named file nor the default one may appear.
  EXPECT_EQ(Run({"1", "1992", "out.txt", "extra"}), kFailureStatus);
  EXPECT_EQ(Messages(), std::string(kTooManyParametersMessage) + "\n");
  EXPECT_FALSE(fs::exists("out.txt"));
  EXPECT_FALSE(fs::exists("CALENDAR.TXT"));

  // A file that already exists must come through the same refusal with its content.
  WriteWholeFile("out.txt", "kept");
  EXPECT_EQ(Run({"1", "1992", "out.txt", "a", "b"}), kFailureStatus);
  EXPECT_EQ(ReadWholeFile("out.txt"), "kept");
}

TEST_F(RunCalendarTest, SaysWhenTheOutputCannotBeOpened) {
  fs::create_directory("adir");
  // Each name makes the open itself fail for another reason, yet the user sees the same message.
  // The last one has 304 characters.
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
  // A failed open must not create the directory that was missing from the path.
  EXPECT_FALSE(fs::exists("missing"));
}

TEST_F(RunCalendarTest, SaysWhenTheDirectoryIsNotWritable) {
  // Permission bits do not stop root, so the open would succeed and the test would fail.
  if (::geteuid() == 0) GTEST_SKIP() << "root may write anywhere";
  fs::create_directory("locked");
  ::chmod("locked", 0555);
  EXPECT_EQ(Run({"1", "1992", "locked/CALENDAR.TXT"}), kFailureStatus);
  EXPECT_EQ(Messages(), std::string(kCannotOpenMessage) + "\n");
}

TEST_F(RunCalendarTest, StopsWithAMessageWhenTheDiskIsFull) {
  // /dev/full opens normally and fails writes with ENOSPC. It is not a regular file, so emptying
  // it does nothing and the error comes from the write.
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  EXPECT_EQ(Run({"1", "1992", "/dev/full"}), kFailureStatus);
  EXPECT_EQ(Messages(), WriteErrorMessage(ENOSPC) + "\n");
}

TEST(RunCalendarSteps, ReportEveryFailureAndDoNoMoreAfterIt) {
  using Calls = std::vector<std::string>;
  // calls lists the steps up to and including the failing one. A failed open has no descriptor to
  // close; a failure in empty or write is still followed by close. An error at close counts as a
  // write error even though the write before it succeeded.
  struct StepCase {
    const char* label;
    FaultyFileSystem::Step step;
    int value;
    Calls calls;
    std::string message;
  };
  const StepCase cases[] = {
      {"no permission",
       FaultyFileSystem::Step::kOpen,
       EACCES,
       Calls{"open CALENDAR.TXT"},
       std::string(kCannotOpenMessage)},
      {"read-only disk",
       FaultyFileSystem::Step::kOpen,
       EROFS,
       Calls{"open CALENDAR.TXT"},
       std::string(kCannotOpenMessage)},
      {"cannot empty",
       FaultyFileSystem::Step::kEmpty,
       EIO,
       Calls{"open CALENDAR.TXT", "empty", "close"},
       WriteErrorMessage(EIO)},
      {"disk full",
       FaultyFileSystem::Step::kWrite,
       ENOSPC,
       Calls{"open CALENDAR.TXT", "empty", "write", "close"},
       WriteErrorMessage(ENOSPC)},
      {"quota at close",
       FaultyFileSystem::Step::kClose,
       EDQUOT,
       Calls{"open CALENDAR.TXT", "empty", "write", "close"},
       WriteErrorMessage(EDQUOT)},
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE(c.label);
    MemoryFileSystem memory;
    FaultyFileSystem output(memory);
    output.failing = c.step;
    output.error = c.value;
    std::ostringstream messages;
    EXPECT_EQ(RunCalendar({"1", "1992"}, kToday, output, messages), kFailureStatus);
    EXPECT_EQ(output.calls, c.calls);
    EXPECT_EQ(messages.str(), c.message + "\n");
  }
}

// Month 13 is refused only after the open, so its calls are open and close with no empty between
// them.
TEST(RunCalendarSteps, OpenBeforeReadingTheMonthAndEmptyOnlyAValidOne) {
  MemoryFileSystem memory;
  FaultyFileSystem refused(memory);
  std::ostringstream messages;
  EXPECT_EQ(RunCalendar({"13", "1992", "x"}, kToday, refused, messages), kFailureStatus);
  EXPECT_EQ(refused.calls, (std::vector<std::string>{"open x", "close"}));

  // A new wrapper over the same memory starts with no recorded calls, so the second run's list
  // stands alone.
  FaultyFileSystem written(memory);
  EXPECT_EQ(RunCalendar({"1", "1992", "x"}, kToday, written, messages), kSuccessStatus);
  EXPECT_EQ(written.calls, (std::vector<std::string>{"open x", "empty", "write", "close"}));
  EXPECT_EQ(memory.files["x"], kJanuary1992);
}

}  // namespace
}  // namespace calendar
