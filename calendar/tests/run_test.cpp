// The program's own words and its date, without starting the binary.
#include "run.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "calendar_run.h"
#include "fakes.h"
#include "help_text.h"
#include "month_grid.h"
#include "reform_places.h"
#include "run_calendar_fixture.h"

namespace calendar {
namespace {

using testing::FakeSystem;
using testing::MemoryFileSystem;
using testing::ReadWholeFile;
using testing::RunCalendarTest;

// Runs the whole program in process, with real files in the test's own folder but a date and
// standard streams supplied by the test.
class RunTest : public RunCalendarTest {
 protected:
  int RunProgram(const std::vector<std::string>& words, std::optional<CalendarDate> today) {
    // Each call has a system of its own, so out_ and err_ hold the text of the latest run alone
    // and must be checked before the next one.
    FakeSystem system(files_, today);
    // The qualified name is needed: a plain Run would find the fixture's member of that name,
    // which takes other arguments and goes straight to RunCalendar.
    const int status = calendar::Run(words, system);
    out_ = system.out;
    err_ = system.err;
    return status;
  }
  PosixFileSystem files_;
  std::string out_;
  std::string err_;
};

TEST_F(RunTest, AnswersHelpAndVersionWithoutAFile) {
  EXPECT_EQ(RunProgram({"--help"}, std::nullopt), 0);
  EXPECT_EQ(out_, HelpText());
  EXPECT_EQ(RunProgram({"--version"}, std::nullopt), 0);
  EXPECT_EQ(
      out_,
      std::string("calendar ") + CALENDAR_VERSION + "\nDocument suite " + SUITE_VERSION + "\n");
  EXPECT_EQ(err_, "");
  EXPECT_TRUE(std::filesystem::is_empty(dir_.Path()));
}

TEST(Run, SaysWhenHelpCannotBeWritten) {
  MemoryFileSystem files;
  for (const char* word : {"--help", "--version"}) {
    SCOPED_TRACE(word);
    FakeSystem system(files, std::nullopt);
    // Only standard output fails; standard error still takes text, which is how the message can be
    // read below.
    system.output_error = ENOSPC;
    EXPECT_EQ(calendar::Run({word}, system), 1);
    EXPECT_EQ(system.err,
              std::string("calendar: standard output: ") + std::strerror(ENOSPC) + "\n");
  }
  // The count covers both words, as the two runs share one file system.
  EXPECT_EQ(files.open_count, 0);
}

TEST_F(RunTest, TakesAMissingMonthOrYearFromTheClock) {
  EXPECT_EQ(RunProgram({}, CalendarDate{12, 31, 1999}), kSuccessStatus);
  EXPECT_EQ(ReadWholeFile("CALENDAR.TXT"), FormatMonth(12, 1999));
  // The month comes from the parameter and just the year from the clock, so July is ignored and
  // February 2000 is expected. The run writes over the first file, and any bytes left of December
  // 1999 would fail the comparison.
  EXPECT_EQ(RunProgram({"feb"}, CalendarDate{7, 4, 2000}), kSuccessStatus);
  EXPECT_EQ(ReadWholeFile("CALENDAR.TXT"), FormatMonth(2, 2000));
  EXPECT_EQ(out_, "");
}

// Without a date only a calendar that names its month and year is written.
TEST_F(RunTest, WithoutADateNeedsTheMonthAndTheYear) {
  EXPECT_EQ(RunProgram({}, std::nullopt), kFailureStatus);
  EXPECT_EQ(out_, std::string(kNoDateMessage) + "\n");
  EXPECT_EQ(RunProgram({"jan"}, std::nullopt), kFailureStatus);
  EXPECT_EQ(out_, std::string(kNoDateMessage) + "\n");
  // This has to come before the next run, which does leave a file in the folder.
  EXPECT_TRUE(std::filesystem::is_empty(dir_.Path()));

  EXPECT_EQ(RunProgram({"1", "1992"}, std::nullopt), kSuccessStatus);
  EXPECT_EQ(ReadWholeFile("CALENDAR.TXT"), FormatMonth(1, 1992));
  // Month and year are both given, so it is the fourth parameter that stops this run and not the
  // lack of a date.
  EXPECT_EQ(RunProgram({"1", "1992", "x", "y"}, std::nullopt), kFailureStatus);
  EXPECT_EQ(out_, std::string(kTooManyParametersMessage) + "\n");
}

// The change of calendar reaches the month written, before or after the
// DOS parameters are read, and a whole year needs no date.
TEST_F(RunTest, WritesTheMonthOrYearOfTheChangeAskedFor) {
  // Built from the last Julian day instead of from the text "gb", so the expected months do not
  // depend on how the option is read.
  const Reform britain = ReformAfter(CalendarDate{9, 2, 1752});
  EXPECT_EQ(RunProgram({"--reform=gb", "sep", "1752", "gb.txt"}, std::nullopt), kSuccessStatus);
  EXPECT_EQ(ReadWholeFile("gb.txt"), FormatMonth(9, 1752, britain));
  // Here the month is a parameter and the year, 1752, comes from the date supplied, so the change
  // must also apply to a year nobody typed.
  EXPECT_EQ(RunProgram({"--reform=GB", "9"}, CalendarDate{1, 1, 1752}), kSuccessStatus);
  EXPECT_EQ(ReadWholeFile("CALENDAR.TXT"), FormatMonth(9, 1752, britain));

  EXPECT_EQ(RunProgram({"--year", "1752", "--reform=GB", "year.txt"}, std::nullopt),
            kSuccessStatus);
  std::string year;
  // The lines of a month carry no end mark, so the twelve are joined as they are and the mark is
  // added once, after December.
  for (long month = 1; month <= 12; ++month) year += FormatMonthLines(month, 1752, britain);
  EXPECT_EQ(ReadWholeFile("year.txt"), year + kEndOfFile);
  EXPECT_EQ(out_ + err_, "");
}

// A misused new option is refused on standard error before any file is
// made; the DOS parameters after a good option keep their messages.
TEST_F(RunTest, RefusesAMisusedOptionBeforeAnyFile) {
  EXPECT_EQ(RunProgram({"--reform=XX", "1", "1992"}, std::nullopt), kUsageErrorStatus);
  EXPECT_EQ(out_, "");
  EXPECT_TRUE(err_.starts_with("calendar: unknown WHERE for --reform: 'XX'; ")) << err_;
  EXPECT_TRUE(err_.ends_with(ShortUsage() + "Try 'calendar --help' for more.\n")) << err_;
  EXPECT_EQ(RunProgram({"--year", "abc"}, std::nullopt), kUsageErrorStatus);
  // Checked once for both refusals above.
  EXPECT_TRUE(std::filesystem::is_empty(dir_.Path()));

  // The option is good and the month is not, so the answer moves to standard output with the
  // failure status, and standard error stays empty.
  EXPECT_EQ(RunProgram({"--reform=julian", "13", "1992"}, std::nullopt), kFailureStatus);
  EXPECT_EQ(out_, std::string(kInvalidMonthMessage) + "\n");
  EXPECT_EQ(err_, "");
}

TEST(Run, ShowsTheFormsAndTheWholeTableInItsHelp) {
  const std::string help = HelpText();
  EXPECT_TRUE(help.starts_with(ShortUsage() + "Writes ")) << help;
  EXPECT_EQ(ShortUsage(),
            "Usage: calendar [--reform=WHERE] [month [year [outputfile]]]\n"
            "       calendar [--reform=WHERE] --year YEAR [outputfile]\n"
            "       calendar --help | --version\n");
  // The one line that says what it does is followed by a blank line.
  EXPECT_NE(help.find("as tagged text.\n\n"), std::string::npos);
  EXPECT_NE(help.find("tagcalendar"), std::string::npos);
  EXPECT_NE(help.find("  GB 1752-09-02"), std::string::npos);
  // The spaces around the code make it match as an entry of the table and not as letters inside a
  // word. A place added to the table but absent from the help fails here under its code.
  for (const ReformPlace& place : ReformPlaces()) {
    EXPECT_NE(help.find("  " + std::string(place.code) + " "), std::string::npos) << place.code;
  }
}

}  // namespace
}  // namespace calendar
