// The program as a user starts it: exit statuses as the shell sees them,
// --help and --version, and the month of today's local date.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "calendar_run.h"
#include "help_text.h"
#include "month_grid.h"
#include "run.h"
#include "suite_test/program_run.h"
#include "suite_test/temp_folder.h"

namespace calendar {
namespace {

using suite_test::Output;
using suite_test::ProgramCall;
using suite_test::ProgramRun;
using suite_test::TempFolder;

// Runs the program with args in folder, with standard input empty.
ProgramRun RunIn(const std::vector<std::string>& args, const std::string& folder,
                 Output output = Output::kPipe) {
  ProgramCall call;
  call.command = {CALENDAR_BINARY};
  call.command.insert(call.command.end(), args.begin(), args.end());
  call.folder = folder;
  call.output = output;
  return suite_test::RunProgram(call);
}

TEST(Program, EndsWithTheStatusesTheShellSees) {
  struct StatusCase {
    std::vector<std::string> args;
    // The status as a parent process gets it, where just the low eight bits of an exit status
    // survive; hence plain numbers here.
    int status;
    std::string output;
  };
  const StatusCase cases[] = {
      {{"1", "1992"}, 0, ""},
      {{"1", "1992", "out.txt", "more"}, 231, std::string(kTooManyParametersMessage) + "\n"},
      {{"13", "1992"}, 231, std::string(kInvalidMonthMessage) + "\n"},
      {{"1", "1992", "no/such/dir/x.txt"}, 231, std::string(kCannotOpenMessage) + "\n"},
      {{"1", "40000"}, 231, std::string(kInvalidYearMessage) + "\n"},
      {{"--reform=GB", "9", "1752"}, 0, ""},
      {{"--year", "1752", "no/such/dir/x.txt"}, 231, std::string(kCannotOpenMessage) + "\n"},
  };
  for (const StatusCase& c : cases) {
    // A new folder for each case keeps a calendar written by one run out of the next.
    TempFolder dir;
    const ProgramRun run = RunIn(c.args, dir.Path());
    EXPECT_EQ(run.status, c.status) << c.args[0];
    EXPECT_EQ(run.out, c.output) << c.args[0];
  }
}

TEST(Program, AnswersHelpAndVersionWithoutTouchingAFile) {
  TempFolder dir;
  const ProgramRun help = RunIn({"--help"}, dir.Path());
  EXPECT_EQ(help.status, 0);
  // Searching backwards from position 0 can match at the start alone, so a result of 0 means the
  // output begins with this text.
  EXPECT_EQ(help.out.rfind("Usage: calendar [--reform=WHERE] [month [year [outputfile]]]\n", 0), 0u)
      << help.out;

  const ProgramRun version = RunIn({"--version"}, dir.Path());
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, VersionText());
  // VersionText() could be wrong in the program and in the test alike, so the first line is also
  // checked against the version macro.
  EXPECT_EQ(version.out.rfind(std::string("calendar ") + CALENDAR_VERSION + "\n", 0), 0u);
  EXPECT_TRUE(dir.Names().empty());
}

TEST(Program, SaysWhenHelpOrVersionCannotBeWritten) {
  TempFolder dir;
  for (const char* word : {"--help", "--version"}) {
    SCOPED_TRACE(word);
    // Standard output goes to a device that refuses the text with ENOSPC, so the message has to
    // arrive on standard error, which is still captured.
    const ProgramRun run = RunIn({word}, dir.Path(), Output::kDevFull);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, std::string("calendar: standard output: ") + std::strerror(ENOSPC) + "\n");
  }
}

TEST(Program, RefusesAMisusedOptionOnStandardError) {
  TempFolder dir;
  const ProgramRun run = RunIn({"--reform=atlantis", "1", "1992"}, dir.Path());
  EXPECT_EQ(run.status, kUsageErrorStatus);
  EXPECT_EQ(run.out, "");
  // Both ends of the message are fixed and its middle is left open, so the wording between them
  // can change without breaking the test.
  EXPECT_TRUE(run.err.starts_with("calendar: unknown WHERE for --reform: 'atlantis'; ")) << run.err;
  EXPECT_TRUE(run.err.ends_with(ShortUsage() + "Try 'calendar --help' for more.\n")) << run.err;
  EXPECT_TRUE(dir.Names().empty());
}

TEST(Program, TakesHelpAnywhereElseAsAnOrdinaryParameter) {
  TempFolder dir;
  // As a month word it is no month; as the third parameter it is a file name.
  const ProgramRun month = RunIn({"--help", "1992"}, dir.Path());
  EXPECT_EQ(month.status, 231);
  EXPECT_EQ(month.out, std::string(kInvalidMonthMessage) + "\n");

  const ProgramRun file = RunIn({"1", "1992", "--version"}, dir.Path());
  EXPECT_EQ(file.status, 0);
  // The word became the name of the output file, so the January grid is found under it and not in
  // CALENDAR.TXT.
  EXPECT_EQ(dir.Read("--version"), FormatMonth(1, 1992));
}

// The C library counts months from 0 and years from 1900: December 2024 arrives as 11 and 124 and
// is returned as 12 and 2024.
CalendarDate LocalToday() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&now, &local);
  return CalendarDate{local.tm_mon + 1L, static_cast<long>(local.tm_mday), local.tm_year + 1900L};
}

TEST(Program, WritesThisMonthToCalendarTxtWithoutParameters) {
  TempFolder dir;
  // The program reads the clock itself, at a moment the test cannot see, so the test reads it on
  // both sides of the run. If 31 January ends meanwhile, before says January and after says
  // February, and the file may rightly hold either.
  const CalendarDate before = LocalToday();
  const ProgramRun run = RunIn({}, dir.Path());
  const CalendarDate after = LocalToday();
  // Stops here on a failed run, since there may be no file to read.
  ASSERT_EQ(run.status, 0) << run.out;
  const std::string written = dir.Read("CALENDAR.TXT");
  // Midnight at the end of a month may fall between the two readings.
  bool matched = false;
  for (const CalendarDate& today : {before, after}) {
    matched = matched || written == FormatMonth(today.month, today.year);
  }
  EXPECT_TRUE(matched) << written;
}

}  // namespace
}  // namespace calendar
