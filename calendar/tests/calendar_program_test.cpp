// The program's own words and its clock, without starting the binary.
#include "calendar_program.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "calendar_run.h"
#include "command_line.h"
#include "month_grid.h"
#include "run_calendar_fixture.h"

namespace calendar {
namespace {

using testing::Joined;
using testing::ReadFile;
using testing::RunCalendarTest;

// Gives the same answer on each call; std::nullopt plays a clock that cannot tell the date.
class FixedClock : public Clock {
 public:
  explicit FixedClock(std::optional<CalendarDate> today) : today_(today) {}
  std::optional<CalendarDate> Today() const override { return today_; }

 private:
  std::optional<CalendarDate> today_;
};

TEST(CommandLine, HelpAndVersionOnlyAsTheOneWord) {
  struct Case {
    std::vector<std::string> words;
    // Besides the two lone options, the cases put an option before and after other words and try
    // near misses in spelling.
    CommandKind kind;
  } const cases[] = {
      {{"--help"}, CommandKind::kHelp},
      {{"--version"}, CommandKind::kVersion},
      {{}, CommandKind::kCalendar},
      {{"--help", "1992"}, CommandKind::kCalendar},
      {{"1", "1992", "--version"}, CommandKind::kCalendar},
      {{"-h"}, CommandKind::kCalendar},
      {{"--HELP"}, CommandKind::kCalendar},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseCommandLine(c.words), c.kind) << Joined(c.words);
  }
}

class RunCalendarProgramTest : public RunCalendarTest {
 protected:
  int RunProgram(const std::vector<std::string>& words, std::optional<CalendarDate> today) {
    const FixedClock clock(today);
    DiskOutputFile output;
    // Clears the text of the run before, so that a test reads only what the latest run wrote.
    out_.str("");
    return RunCalendarProgram(words, clock, output, out_);
  }
  std::ostringstream out_;
};

// The clock has no date here, which shows that neither answer depends on one.
TEST_F(RunCalendarProgramTest, AnswersHelpAndVersionWithoutAFile) {
  EXPECT_EQ(RunProgram({"--help"}, std::nullopt), 0);
  EXPECT_EQ(out_.str(), kUsageText);
  EXPECT_EQ(RunProgram({"--version"}, std::nullopt), 0);
  EXPECT_EQ(out_.str(), std::string("calendar ") + CALENDAR_VERSION + "\n");
  EXPECT_TRUE(std::filesystem::is_empty(dir_.Path()));
}

TEST_F(RunCalendarProgramTest, SaysWhenHelpCannotBeWritten) {
  std::ostringstream closed;
  // A stream with badbit set drops what is sent to it and still tests as failed after the flush,
  // which becomes status 1.
  closed.setstate(std::ios::badbit);
  const FixedClock clock(std::nullopt);
  DiskOutputFile output;
  EXPECT_EQ(RunCalendarProgram({"--help"}, clock, output, closed), 1);
  EXPECT_EQ(RunCalendarProgram({"--version"}, clock, output, closed), 1);
}

TEST_F(RunCalendarProgramTest, TakesAMissingMonthOrYearFromTheClock) {
  EXPECT_EQ(RunProgram({}, CalendarDate{12, 31, 1999}), kSuccessStatus);
  EXPECT_EQ(ReadFile("CALENDAR.TXT"), FormatMonth(12, 1999));
  // July gives way to the named month, and only the year 2000 comes from the clock. The file still
  // holds December 1999, a longer text, so without the truncation its tail would remain and the
  // comparison would fail.
  EXPECT_EQ(RunProgram({"feb"}, CalendarDate{7, 4, 2000}), kSuccessStatus);
  EXPECT_EQ(ReadFile("CALENDAR.TXT"), FormatMonth(2, 2000));
  EXPECT_EQ(out_.str(), "");
}

// Without a date only a calendar that names its month and year is written.
TEST_F(RunCalendarProgramTest, WithoutADateNeedsTheMonthAndTheYear) {
  EXPECT_EQ(RunProgram({}, std::nullopt), kFailureStatus);
  EXPECT_EQ(out_.str(), std::string(kNoDateMessage) + "\n");
  // One word still leaves the year missing.
  EXPECT_EQ(RunProgram({"jan"}, std::nullopt), kFailureStatus);
  EXPECT_EQ(out_.str(), std::string(kNoDateMessage) + "\n");
  EXPECT_TRUE(std::filesystem::is_empty(dir_.Path()));

  EXPECT_EQ(RunProgram({"1", "1992"}, std::nullopt), kSuccessStatus);
  EXPECT_EQ(ReadFile("CALENDAR.TXT"), FormatMonth(1, 1992));
  // Four words include a month and a year, so the run gets past the date check and is refused for
  // their count.
  EXPECT_EQ(RunProgram({"1", "1992", "x", "y"}, std::nullopt), kFailureStatus);
  EXPECT_EQ(out_.str(), std::string(kTooManyParametersMessage) + "\n");
}

}  // namespace
}  // namespace calendar
