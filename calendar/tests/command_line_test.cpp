/*
 * Gives word lists straight to ParseCommandLine and checks the Command that comes back, without
 * running a calendar. The three tables cover the lone --help and --version, the point where
 * options end and parameters begin, and the reasons given for misused options. A word that is not
 * a known option is no error: it starts the parameters of a month run.
 */
#include "command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "date_arithmetic.h"
#include "run_calendar_fixture.h"

namespace calendar {
namespace {

using testing::Joined;

// The match is exact in letter case and in the number of words. After --reform=gb, --help is no
// longer alone and becomes a parameter.
TEST(CommandLine, HelpAndVersionOnlyAsTheOneWord) {
  struct Case {
    std::vector<std::string> words;
    Action kind;
  } const cases[] = {
      {{"--help"}, Action::kShowHelp},
      {{"--version"}, Action::kShowVersion},
      {{}, Action::kMonth},
      {{"--help", "1992"}, Action::kMonth},
      {{"1", "1992", "--version"}, Action::kMonth},
      {{"-h"}, Action::kMonth},
      {{"--HELP"}, Action::kMonth},
      {{"--reform=gb", "--help"}, Action::kMonth},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseCommandLine(c.words).action, c.kind) << Joined(c.words);
  }
}

// Options stand before the DOS parameters; from the first other word on,
// everything is a parameter, however it looks.
TEST(CommandLine, ReadsOptionsOnlyBeforeTheParameters) {
  // A parameter ends the options for good: after "1" or "--bogus", --reform=GB is passed on as
  // text and the reform stays at kReform1582. The year may follow --year as its own word or after
  // "=", and is normalized as for a month: 92 gives 1992, 0 gives 1900 and 00100 gives 100.
  struct Case {
    std::vector<std::string> words;
    Action action;
    Reform reform;
    long year;
    std::vector<std::string> params;
  } const cases[] = {
      {{"1", "1992"}, Action::kMonth, kReform1582, 0, {"1", "1992"}},
      {{"--reform=GB", "9", "1752"}, Action::kMonth, ReformAfter({9, 2, 1752}), 0, {"9", "1752"}},
      {{"1", "--reform=GB"}, Action::kMonth, kReform1582, 0, {"1", "--reform=GB"}},
      {{"--bogus", "--reform=GB"}, Action::kMonth, kReform1582, 0, {"--bogus", "--reform=GB"}},
      {{"--reform=julian"}, Action::kMonth, kJulianThroughout, 0, {}},
      {{"--year", "1752"}, Action::kYear, kReform1582, 1752, {}},
      {{"--year=92", "y.txt"}, Action::kYear, kReform1582, 1992, {"y.txt"}},
      {{"--year", "0"}, Action::kYear, kReform1582, 1900, {}},
      {{"--year", "00100"}, Action::kYear, kReform1582, 100, {}},
      {{"--year", "32767", "--reform=Gregorian", "--x"},
       Action::kYear,
       kGregorianThroughout,
       32767,
       {"--x"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Joined(c.words));
    const Command command = ParseCommandLine(c.words);
    EXPECT_EQ(command.action, c.action) << command.reason;
    EXPECT_EQ(command.reform, c.reform);
    // year has a meaning only for a year run; the 0 in the month rows is not compared.
    if (c.action == Action::kYear) {
      EXPECT_EQ(command.year, c.year);
    }
    EXPECT_EQ(command.params, c.params);
  }
}

TEST(CommandLine, RefusesAMisusedOptionWithItsReason) {
  // Only the start of the reason is given, as the full list of country codes can follow. The
  // escape byte in "\x1b[2J" must come back as '?'. --year is stricter than the year parameter of
  // a month: "19 92" and "abc" are refused here. One word may follow the year, a second is too
  // many, and a repeated --reform is refused even when both agree.
  struct Case {
    std::vector<std::string> words;
    std::string reason_start;
  } const cases[] = {
      {{"--reform=XX"}, "unknown WHERE for --reform: 'XX'; WHERE is a country code (AL AT "},
      {{"--reform="}, "unknown WHERE for --reform: ''"},
      {{"--reform"}, "--reform needs a WHERE: WHERE is a country code"},
      {{"--reform=gb", "--reform=gb"}, "--reform given twice"},
      {{"--reform=\x1b[2J"}, "unknown WHERE for --reform: '?[2J'"},
      {{"--year"}, "--year needs a YEAR"},
      {{"--year="}, "invalid YEAR for --year: ''"},
      {{"--year", "abc"}, "invalid YEAR for --year: 'abc' (a number from 0 to 32767)"},
      {{"--year", "32768"}, "invalid YEAR for --year: '32768'"},
      {{"--year", "-5"}, "invalid YEAR for --year: '-5'"},
      {{"--year", "19 92"}, "invalid YEAR for --year: '19 92'"},
      {{"--year", std::string(30, '9')}, "invalid YEAR for --year: '999"},
      {{"--year", "1992", "--year", "1993"}, "--year given twice"},
      {{"--year", "1992", "a", "b"}, "too many words after --year YEAR"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Joined(c.words));
    const Command command = ParseCommandLine(c.words);
    EXPECT_EQ(command.action, Action::kUsageError);
    EXPECT_TRUE(command.reason.starts_with(c.reason_start)) << command.reason;
  }
}

}  // namespace
}  // namespace calendar
