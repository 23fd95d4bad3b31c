/*
 * Checks how RunCalendar behaves when a run is refused or breaks down: its status, its one message
 * line and the state of the output file. The fixture tests use real paths and provoke real errors,
 * such as a missing directory or a full device. The step tests pass in FailingOutputFile instead,
 * which fails at a chosen step and records the calls, so that the order open, empty, write, close
 * can be compared exactly.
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
#include "run_calendar_fixture.h"
#include "temp_dir.h"

namespace calendar {
namespace {

namespace fs = std::filesystem;
using testing::Joined;
using testing::kJanuary1992;
using testing::kToday;
using testing::ReadFile;
using testing::RunCalendarTest;
using testing::WriteFile;

struct RefusedCase {
  std::vector<std::string> params;
  std::string_view message;
};

// A refused month or year leaves an existing file as it was and a new one
// behind empty.
TEST_F(RunCalendarTest, RefusesABadMonthOrYearWithoutEmptyingTheFile) {
  // Text that is no number reads as 0 and so fails as a month, while "1 3" loses its space and
  // reads as 13. The ten-thousand-digit values are held at kFieldLimit, which is still out of
  // range. Year 32768 is one past the last year accepted.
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
    // Each case starts without the file, because the case before left one behind with content.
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

// The parameters are counted before Open, which would otherwise create out.txt.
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
  // The empty name is passed on as given, since CALENDAR.TXT is used only when there are fewer
  // than three parameters.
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
  // Opening with O_CREAT can create a file but not the directories above it.
  EXPECT_FALSE(fs::exists("missing"));
}

TEST_F(RunCalendarTest, SaysWhenTheDirectoryIsNotWritable) {
  // Permission bits do not hold root back, so the open would succeed and the test would fail.
  if (::geteuid() == 0) GTEST_SKIP() << "root may write anywhere";
  fs::create_directory("locked");
  ::chmod("locked", 0555);
  EXPECT_EQ(Run({"1", "1992", "locked/CALENDAR.TXT"}), kFailureStatus);
  EXPECT_EQ(Messages(), std::string(kCannotOpenMessage) + "\n");
}

TEST_F(RunCalendarTest, StopsWithAMessageWhenTheDiskIsFull) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  // /dev/full can be opened and, being no regular file, passes Empty without a truncation; the
  // write then fails with ENOSPC.
  EXPECT_EQ(Run({"1", "1992", "/dev/full"}), kFailureStatus);
  EXPECT_EQ(Messages(), WriteErrorMessage(ENOSPC) + "\n");
}

// An output file whose steps fail on demand, recording what was asked.
class FailingOutputFile : public OutputFile {
 public:
  // Zero lets a step succeed, so a new object fails nowhere until one of these is set.
  int open_error = 0, empty_error = 0, write_error = 0, close_error = 0;
  std::vector<std::string> calls;
  std::string written;

  int Open(const std::string& name) override {
    calls.push_back("open " + name);
    return open_error;
  }
  int Empty() override {
    calls.push_back("empty");
    return empty_error;
  }
  int Write(std::string_view bytes) override {
    calls.push_back("write");
    if (write_error == 0) written += bytes;
    return write_error;
  }
  int Close() override {
    calls.push_back("close");
    return close_error;
  }
};

TEST(RunCalendarSteps, ReportEveryFailureAndDoNoMoreAfterIt) {
  using Calls = std::vector<std::string>;
  struct StepCase {
    const char* label;
    // Points to the error member that the case sets, so that one loop can fail any of the four
    // steps.
    int FailingOutputFile::*error;
    int value;
    Calls calls;
    std::string message;
  };
  // A failed open leaves nothing to close. After a later failure the file is still closed, and a
  // failed empty skips the write.
  const StepCase cases[] = {
      {"no permission",
       &FailingOutputFile::open_error,
       EACCES,
       Calls{"open CALENDAR.TXT"},
       std::string(kCannotOpenMessage)},
      {"read-only disk",
       &FailingOutputFile::open_error,
       EROFS,
       Calls{"open CALENDAR.TXT"},
       std::string(kCannotOpenMessage)},
      {"cannot empty",
       &FailingOutputFile::empty_error,
       EIO,
       Calls{"open CALENDAR.TXT", "empty", "close"},
       WriteErrorMessage(EIO)},
      {"disk full",
       &FailingOutputFile::write_error,
       ENOSPC,
       Calls{"open CALENDAR.TXT", "empty", "write", "close"},
       WriteErrorMessage(ENOSPC)},
      {"quota at close",
       &FailingOutputFile::close_error,
       EDQUOT,
       Calls{"open CALENDAR.TXT", "empty", "write", "close"},
       WriteErrorMessage(EDQUOT)},
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE(c.label);
    // Each case needs a new object, since calls only grows.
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
  // Month 13 is found invalid only after the open, so the file is closed without being emptied.
  EXPECT_EQ(RunCalendar({"13", "1992", "x"}, kToday, refused, messages), kFailureStatus);
  EXPECT_EQ(refused.calls, (std::vector<std::string>{"open x", "close"}));

  FailingOutputFile written;
  EXPECT_EQ(RunCalendar({"1", "1992", "x"}, kToday, written, messages), kSuccessStatus);
  EXPECT_EQ(written.calls, (std::vector<std::string>{"open x", "empty", "write", "close"}));
  EXPECT_EQ(written.written, kJanuary1992);
}

}  // namespace
}  // namespace calendar
