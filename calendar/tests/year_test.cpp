// A whole year in one file: the twelve months as single runs write them,
// one Ctrl-Z at the very end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "calendar_run.h"
#include "fakes.h"
#include "month_grid.h"
#include "reform_places.h"
#include "run_calendar_fixture.h"

namespace calendar {
namespace {

using testing::FaultyFileSystem;
using testing::kJanuary1992;
using testing::kToday;
using testing::MemoryFileSystem;
using testing::ReadWholeFile;
using testing::RunCalendarTest;
using testing::WriteWholeFile;

// Each month of year as a single run writes it, without its Ctrl-Z.
std::string MonthsOfSingleRuns(long year, const Reform& reform) {
  // Builds the expected year through RunCalendar, a different entry point from the RunYear under
  // test. Each month gets an empty file system of its own, and its end mark is cut off so that the
  // caller can add a single one after December.
  std::string months;
  for (long month = 1; month <= 12; ++month) {
    MemoryFileSystem files;
    std::ostringstream messages;
    // A fatal assertion cannot be used in a function that returns a value, so a failed run is
    // noted and the loop goes on.
    EXPECT_EQ(
        RunCalendar(
            {std::to_string(month), std::to_string(year), "m"}, kToday, files, messages, reform),
        kSuccessStatus);
    std::string text = files.files["m"];
    EXPECT_TRUE(text.ends_with(kEndOfFile));
    text.pop_back();
    months += text;
  }
  return months;
}

TEST_F(RunCalendarTest, WritesAYearAsItsTwelveSingleMonths) {
  // Besides years with a change of calendar, the cases take in 100 and 32767, the first and last
  // years that the reform tests walk through.
  struct Case {
    const char* where;
    long year;
  } const cases[] = {{"it", 1582},
                     {"gb", 1752},
                     {"ru", 1918},
                     {"cn", 1911},
                     {"cn", 1912},
                     {"gregorian", 100},
                     {"julian", 32767},
                     {"it", 1992}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.where) + " " + std::to_string(c.year));
    const Reform reform = *ParseReform(c.where);
    // A year takes less than 4,000 bytes, so unless the old file is emptied first, thousands of
    // these bytes would remain after the new text.
    WriteWholeFile("CALENDAR.TXT", std::string(20000, 'x'));
    PosixFileSystem files;
    EXPECT_EQ(RunYear(c.year, {}, files, messages_, reform), kSuccessStatus);
    EXPECT_EQ(Messages(), "");
    const std::string written = ReadWholeFile("CALENDAR.TXT");
    EXPECT_EQ(written, MonthsOfSingleRuns(c.year, reform) + kEndOfFile);
    // The comparison alone would miss a stray mark inside a month, since the expected text comes
    // from runs that could contain the same one.
    EXPECT_EQ(std::count(written.begin(), written.end(), kEndOfFile), 1);
  }
}

TEST_F(RunCalendarTest, WritesAYearToTheFileNamed) {
  PosixFileSystem files;
  EXPECT_EQ(RunYear(1992, {"year.txt"}, files, messages_), kSuccessStatus);
  // The last byte of the single month is its end mark; in the year file February begins there, so
  // it is left out on both sides.
  EXPECT_EQ(ReadWholeFile("year.txt").substr(0, kJanuary1992.size() - 1),
            kJanuary1992.substr(0, kJanuary1992.size() - 1));
  EXPECT_FALSE(dir_.Has("CALENDAR.TXT"));
}

// What a failed step says, and what stays of the year: after a write that
// fails mid-file, the bytes before it.
TEST(RunYearSteps, ReportEveryFailureAndKeepWhatWasWritten) {
  struct Case {
    const char* label;
    FaultyFileSystem::Step step;
    int error;
    long fails_after;
    std::string message;
    // How many bytes of the year must be in the file afterwards; not used for the close case,
    // which keeps them all.
    size_t kept;
  } const cases[] = {
      {"open", FaultyFileSystem::Step::kOpen, EACCES, 0, std::string(kCannotOpenMessage), 0},
      {"empty", FaultyFileSystem::Step::kEmpty, EIO, 0, WriteErrorMessage(EIO), 0},
      {"first write", FaultyFileSystem::Step::kWrite, ENOSPC, 0, WriteErrorMessage(ENOSPC), 0},
      {"mid-year", FaultyFileSystem::Step::kWrite, ENOSPC, 1000, WriteErrorMessage(ENOSPC), 1000},
      {"close", FaultyFileSystem::Step::kClose, EDQUOT, 0, WriteErrorMessage(EDQUOT), 0},
  };
  const std::string year = MonthsOfSingleRuns(1752, kReform1582) + kEndOfFile;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    MemoryFileSystem memory;
    // A new wrapper for each case, because its count of bytes written and its list of calls carry
    // on from call to call.
    FaultyFileSystem files(memory);
    files.failing = c.step;
    files.error = c.error;
    files.write_fails_after = c.fails_after;
    std::ostringstream messages;
    EXPECT_EQ(RunYear(1752, {}, files, messages), kFailureStatus);
    EXPECT_EQ(messages.str(), c.message + "\n");
    if (c.step == FaultyFileSystem::Step::kClose) {
      // Closing comes after the last write, so the file is complete even though the run reports
      // failure.
      EXPECT_EQ(memory.files["CALENDAR.TXT"], year);
    } else {
      // After a failed open the name is not in the map; looking it up adds an empty entry, which
      // equals the empty prefix expected.
      EXPECT_EQ(memory.files["CALENDAR.TXT"], year.substr(0, c.kept));
    }
    // A failed write is the last one; the file is closed after it all the same.
    const auto writes = std::count(files.calls.begin(), files.calls.end(), "write");
    if (c.step == FaultyFileSystem::Step::kWrite) {
      // Each month is one write, so the expected count is the months that fit whole plus the one
      // that fails. With a limit of 1000, January to March take 758 bytes and April would end at
      // 1023, which gives 3 + 1 = 4 writes. With a limit of 0 the first write already fails.
      long months_whole = 0;
      for (size_t end = 0; months_whole < 12; ++months_whole) {
        end += FormatMonthLines(months_whole + 1, 1752).size();
        if (end > static_cast<size_t>(c.fails_after)) break;
      }
      EXPECT_EQ(writes, months_whole + 1);
    }
    // A failed open yields no descriptor, so there is nothing to close in that case.
    if (c.step != FaultyFileSystem::Step::kOpen) {
      EXPECT_EQ(files.calls.back(), "close");
    }
  }
}

}  // namespace
}  // namespace calendar
