/*
 * Runs tables of command lines through the two parsers of the report mode. ParseCommandLine only
 * decides whether the words ask for a report; ParseReportOptions takes the same words, --report
 * included, and gives either the options or another command, with a reason when it refuses.
 * Neither test table depends on state left by an earlier case, so rows can be added in any order.
 * Each failure prints the words of its row.
 */
#include "shell/report_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/command_line.h"

namespace stylar {
namespace {

// Brackets keep word limits visible, also for an empty word: "--report" and "" show as
// [--report][].
std::string Shown(const std::vector<std::string>& words) {
  std::string shown;
  for (const std::string& word : words) shown += "[" + word + "]";
  return shown;
}

// Place does not matter before the double dash, and --help does not take the command away from the
// report, whose own parser answers it. The word must match exactly: a value or capitals leave it
// an ordinary run.
TEST(ParseCommandLine, ReportWordsBeforeADoubleDashAskForTheReport) {
  const struct {
    std::vector<std::string> words;
    Command command;
  } cases[] = {
      {{"--report"}, Command::kReport},
      {{"--report", "a.txt"}, Command::kReport},
      {{"a.txt", "--report"}, Command::kReport},
      {{"--help", "--report"}, Command::kReport},
      {{"--", "--report"}, Command::kRun},
      {{"--report=yes"}, Command::kRun},
      {{"--REPORT"}, Command::kRun},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseCommandLine(c.words), c.command) << Shown(c.words);
}

// Kinds add up over a list and over repeated options, so interest and then ease gives both, and
// naming none gives all three. A value may follow an equals sign or be the next word.
TEST(ParseReportOptions, ReadsKindsFormGateAndFiles) {
  constexpr std::array<bool, 3> kAll = {true, true, true};
  const struct {
    std::vector<std::string> words;
    // In the order ease, interest, negativity.
    std::array<bool, 3> kinds;
    bool json;
    // A gate of 0 is a value that was given, while kNoGate stands for no --fail-under at all.
    // Leading zeros do not make a number octal: 050 is 50, not 40.
    int gate;
    // Files keep their order and their duplicates. After the first double dash every word is a
    // file, even a second double dash, and an empty word is kept too.
    std::vector<std::string> files;
  } cases[] = {
      {{"--report", "a.txt"}, kAll, false, kNoGate, {"a.txt"}},
      {{"--report", "--kind=ease", "a"}, {true, false, false}, false, kNoGate, {"a"}},
      {{"--report", "--kind=negativity,ease", "a"}, {true, false, true}, false, kNoGate, {"a"}},
      {{"--report", "--kind=interest", "--kind=ease", "a"},
       {true, true, false},
       false,
       kNoGate,
       {"a"}},
      {{"--report", "--kind=ease,all", "a"}, kAll, false, kNoGate, {"a"}},
      {{"--report", "--kind", "interest", "a"}, {false, true, false}, false, kNoGate, {"a"}},
      {{"a", "--json", "--report", "b"}, kAll, true, kNoGate, {"a", "b"}},
      {{"--report", "--fail-under=0", "a"}, kAll, false, 0, {"a"}},
      {{"--report", "--fail-under", "100", "a"}, kAll, false, 100, {"a"}},
      {{"--report", "--fail-under=050", "a"}, kAll, false, 50, {"a"}},
      {{"--report", "-", "a", "-"}, kAll, false, kNoGate, {"-", "a", "-"}},
      {{"--report", "--", "--json", "-x", "--"}, kAll, false, kNoGate, {"--json", "-x", "--"}},
      {{"--report", ""}, kAll, false, kNoGate, {""}},
  };
  for (const auto& c : cases) {
    const ParsedReport parsed = ParseReportOptions(c.words);
    // A refused row ends the test here, with the parser's reason, since its options would say
    // nothing useful.
    ASSERT_EQ(parsed.command, ReportCommand::kReport) << Shown(c.words) << ": " << parsed.reason;
    EXPECT_EQ(parsed.options.kinds, c.kinds) << Shown(c.words);
    EXPECT_EQ(parsed.options.json, c.json) << Shown(c.words);
    EXPECT_EQ(parsed.options.fail_under, c.gate) << Shown(c.words);
    EXPECT_EQ(parsed.options.files, c.files) << Shown(c.words);
  }
}

// Words are judged from left to right, so --bad is named and --worse is not. An empty item in a
// list of kinds is an error, as after the comma in "ease,". The number of twenty nines is too
// large for 64 bits and must be refused, not wrapped into the range.
TEST(ParseReportOptions, RefusesWithTheFirstReasonMet) {
  const struct {
    std::vector<std::string> words;
    // The exact wording is compared, so a message changed in the parser must be changed here. A
    // line feed in a word is shown as \x0A, which keeps the message on one line.
    const char* reason;
  } cases[] = {
      {{"--report"}, "no FILE to report on (- reads standard input)"},
      {{"--report", "--json"}, "no FILE to report on (- reads standard input)"},
      {{"--report", "--jsn", "a"}, "unknown option '--jsn'"},
      {{"--report", "-j", "a"}, "unknown option '-j'"},
      {{"--report", "--kind=easy", "a"}, "unknown kind 'easy' (ease, interest, negativity or all)"},
      {{"--report", "--kind=", "a"}, "unknown kind '' (ease, interest, negativity or all)"},
      {{"--report", "--kind=ease,", "a"}, "unknown kind '' (ease, interest, negativity or all)"},
      {{"--report", "--kind=Ease", "a"}, "unknown kind 'Ease' (ease, interest, negativity or all)"},
      {{"--report", "a", "--kind"}, "option '--kind' needs a value"},
      {{"--report", "a", "--fail-under"}, "option '--fail-under' needs a value"},
      {{"--report", "--fail-under=101", "a"},
       "--fail-under needs a whole number from 0 to 100, not '101'"},
      {{"--report", "--fail-under=-1", "a"},
       "--fail-under needs a whole number from 0 to 100, not '-1'"},
      {{"--report", "--fail-under=", "a"},
       "--fail-under needs a whole number from 0 to 100, not ''"},
      {{"--report", "--fail-under=5.5", "a"},
       "--fail-under needs a whole number from 0 to 100, not '5.5'"},
      {{"--report", "--fail-under=99999999999999999999", "a"},
       "--fail-under needs a whole number from 0 to 100, not '99999999999999999999'"},
      {{"--report", "--json=1", "a"}, "option '--json' takes no value"},
      {{"--report=", "--report", "a"}, "option '--report' takes no value"},
      {{"--report", "--kind=x\ny", "a"},
       "unknown kind 'x\\x0Ay' (ease, interest, negativity or all)"},
      {{"--report", "--bad", "--worse", "a"}, "unknown option '--bad'"},
  };
  for (const auto& c : cases) {
    const ParsedReport parsed = ParseReportOptions(c.words);
    EXPECT_EQ(parsed.command, ReportCommand::kUsageError) << Shown(c.words);
    EXPECT_EQ(parsed.reason, c.reason) << Shown(c.words);
  }
}

// An error met earlier must not hide a later --version, as after --kind=x, and --help wins even
// when --version stands before it. Behind a double dash --help is only a file name, so that row is
// a normal report.
TEST(ParseReportOptions, HelpThenVersionWinOverEverythingElse) {
  const struct {
    std::vector<std::string> words;
    ReportCommand command;
  } cases[] = {
      {{"--report", "--help"}, ReportCommand::kShowHelp},
      {{"--report", "--version", "--help", "--bogus"}, ReportCommand::kShowHelp},
      {{"--report", "--version"}, ReportCommand::kShowVersion},
      {{"--report", "--kind=x", "--version"}, ReportCommand::kShowVersion},
      {{"--report", "--", "--help"}, ReportCommand::kReport},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ParseReportOptions(c.words).command, c.command) << Shown(c.words);
}

}  // namespace
}  // namespace stylar
