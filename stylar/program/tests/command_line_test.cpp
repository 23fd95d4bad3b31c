/*
 * Checks how words become a Command, and the wording of the usage, help and version texts. Most
 * tests walk a table: each row gives the words and the fields expected, and a failure prints the
 * row's words in brackets. The full screen's words come first, then the texts, then the report
 * mode with its options, its refusals and the precedence of help and version. Reasons are compared
 * in full, so a change of wording in the parser must be made here too.
 */
#include "program/command_line.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "program/help_text.h"

namespace stylar {
namespace {

TEST(ParseCommandLine, TheFullScreenTakesNoWordButHelpAndVersion) {
  // This hint follows a plain word, where a FILE may have been meant, and is absent from the
  // reasons about options. A lone "-" and an empty word count as plain words.
  const std::string kNoFile = " (to rate a FILE: stylar --report FILE)";
  // After "--" even "--help" is a plain word, and it is the one named, not the "--" before it. An
  // unknown option is quoted whole, as in '--help=x', while a report option is named without its
  // value: "--kind=ease" gives '--kind'. The escape byte, octal 033, must come back as the four
  // visible characters \x1B, so that a reason cannot send control codes to the terminal.
  const struct {
    std::vector<std::string> words;
    Action action;
    std::string reason;
  } cases[] = {
      {{}, Action::kScreen, ""},
      {{"--help"}, Action::kShowHelp, ""},
      {{"--version"}, Action::kShowVersion, ""},
      // As in the report mode: the help first, then the version, whatever
      // else is wrong.
      {{"--help", "--version"}, Action::kShowHelp, ""},
      {{"--version", "--bogus", "--help"}, Action::kShowHelp, ""},
      {{"notes.txt", "--version"}, Action::kShowVersion, ""},
      {{"notes.txt"}, Action::kUsageError, "unexpected argument 'notes.txt'" + kNoFile},
      {{"-"}, Action::kUsageError, "unexpected argument '-'" + kNoFile},
      {{""}, Action::kUsageError, "unexpected argument ''" + kNoFile},
      {{"--"}, Action::kUsageError, "unexpected argument '--'" + kNoFile},
      {{"--", "--help"}, Action::kUsageError, "unexpected argument '--help'" + kNoFile},
      {{"--bogus"}, Action::kUsageError, "unknown option '--bogus'"},
      {{"-h"}, Action::kUsageError, "unknown option '-h'"},
      {{"--HELP"}, Action::kUsageError, "unknown option '--HELP'"},
      {{"--help=x"}, Action::kUsageError, "unknown option '--help=x'"},
      {{"--bad\033[2J", "x"}, Action::kUsageError, "unknown option '--bad\\x1B[2J'"},
      {{"--json", "a.txt"}, Action::kUsageError, "option '--json' needs --report"},
      {{"--kind=ease", "a.txt"}, Action::kUsageError, "option '--kind' needs --report"},
      {{"--fail-under", "5"}, Action::kUsageError, "option '--fail-under' needs --report"},
  };
  for (const auto& c : cases) {
    std::string shown;
    // Brackets keep an empty word visible: it shows as [], while no words at all show nothing.
    for (const std::string& word : c.words) shown += "[" + word + "]";
    const Command command = ParseCommandLine(c.words);
    EXPECT_EQ(command.action, c.action) << shown;
    EXPECT_EQ(command.reason, c.reason) << shown;
    EXPECT_FALSE(command.report_mode) << shown;
  }
}

TEST(CommandLineTexts, NameTheProgramAndItsOwnVersion) {
  // Stylar's own version is spelled out, so raising STYLAR_VERSION means editing this line; the
  // suite's follows its macro.
  EXPECT_EQ(VersionText(), "stylar 1.2\nDocument suite " SUITE_VERSION "\n");
  EXPECT_TRUE(HelpText().starts_with("Usage: stylar\n")) << HelpText();
  EXPECT_NE(HelpText().find("--help | --version"), std::string::npos);
}

// The suite's one shape: the Usage: lines, their continuations aligned under
// the program's name, one line of what it does, a blank line, the rest.
TEST(CommandLineTexts, TheHelpHasTheSuitesShape) {
  const std::string help = HelpText();
  ASSERT_TRUE(help.starts_with(ShortUsage()));
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < help.size();) {
    const std::size_t end = help.find('\n', at);
    // The assertion also guards the loop: npos + 1 wraps round to 0, and the scan would start
    // again without end.
    ASSERT_NE(end, std::string::npos) << "the help ends without a line end";
    lines.push_back(help.substr(at, end - at));
    at = end + 1;
  }
  std::size_t usage_lines = 0;
  for (const std::string& line : lines) {
    EXPECT_LE(line.size(), 80u) << line;
    // The first match must be the "Usage:" line, and only then do lines with 7 spaces before the
    // name count. The examples start with "  $ stylar" and so are left out, which gives 3.
    if (line.starts_with(usage_lines == 0 ? "Usage: stylar" : "       stylar")) ++usage_lines;
  }
  EXPECT_EQ(usage_lines, 3u);
  ASSERT_GT(lines.size(), usage_lines + 2);
  EXPECT_FALSE(lines[usage_lines].empty());
  EXPECT_TRUE(lines[usage_lines + 1].empty());
  // What stands before the summary line must be exactly the short usage, so nothing can slip in
  // between the two.
  EXPECT_EQ(help.substr(0, help.find(lines[usage_lines])), ShortUsage());
}

std::string Shown(const std::vector<std::string>& words) {
  std::string shown;
  for (const std::string& word : words) shown += "[" + word + "]";
  return shown;
}

// The mode is reported apart from the action: "--help --report" is in report mode though the help
// wins. The option must match exactly, in lower case and without a value.
TEST(ParseCommandLine, ReportWordsBeforeADoubleDashAskForTheReport) {
  const struct {
    std::vector<std::string> words;
    bool report_mode;
  } cases[] = {
      {{"--report"}, true},
      {{"--report", "a.txt"}, true},
      {{"a.txt", "--report"}, true},
      {{"--help", "--report"}, true},
      {{"--", "--report"}, false},
      {{"--report=yes"}, false},
      {{"--REPORT"}, false},
  };
  for (const auto& c : cases) {
    const Command command = ParseCommandLine(c.words);
    EXPECT_EQ(command.report_mode, c.report_mode) << Shown(c.words);
    // Only the rows outside the report mode share one action; the others may end as a report, the
    // help or a usage error.
    if (!c.report_mode) {
      EXPECT_EQ(command.action, Action::kUsageError) << Shown(c.words);
    }
  }
}

// The flags stand for ease, interest and negativity, in that order. Repeated --kind options add
// up, and without one the report takes all three. Files keep their order and their duplicates, and
// words after "--" are files even when they look like options, a second "--" included. "050" reads
// as decimal 50, not as octal.
TEST(ParseReportOptions, ReadsKindsFormGateAndFiles) {
  constexpr std::array<bool, 3> kAll = {true, true, true};
  const struct {
    std::vector<std::string> words;
    std::array<bool, 3> kinds;
    bool json;
    int gate;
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
    const Command parsed = ParseCommandLine(c.words);
    // Stops at a row that was refused, since the report's fields count only for kReport, and
    // prints the reason the parser gave.
    ASSERT_EQ(parsed.action, Action::kReport) << Shown(c.words) << ": " << parsed.reason;
    EXPECT_EQ(parsed.report.kinds, c.kinds) << Shown(c.words);
    EXPECT_EQ(parsed.report.json, c.json) << Shown(c.words);
    EXPECT_EQ(parsed.report.fail_under, c.gate) << Shown(c.words);
    EXPECT_EQ(parsed.report.files, c.files) << Shown(c.words);
  }
}

// Where two words are wrong the earlier one is named: "--bad --worse" gives '--bad'. A trailing
// comma in "ease," leaves an empty kind, refused as ''. The number of twenty digits must be
// refused, not wrapped into the range, and a line feed inside a value is shown as \x0A to keep the
// reason on one line.
TEST(ParseReportOptions, RefusesWithTheFirstReasonMet) {
  const struct {
    std::vector<std::string> words;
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
    const Command parsed = ParseCommandLine(c.words);
    EXPECT_EQ(parsed.action, Action::kUsageError) << Shown(c.words);
    EXPECT_EQ(parsed.reason, c.reason) << Shown(c.words);
  }
}

// "--kind=x" alone would be refused, yet --version after it still wins. In the last row "--help"
// follows "--", so it is a FILE to report on.
TEST(ParseReportOptions, HelpThenVersionWinOverEverythingElse) {
  const struct {
    std::vector<std::string> words;
    Action action;
  } cases[] = {
      {{"--report", "--help"}, Action::kShowHelp},
      {{"--report", "--version", "--help", "--bogus"}, Action::kShowHelp},
      {{"--report", "--version"}, Action::kShowVersion},
      {{"--report", "--kind=x", "--version"}, Action::kShowVersion},
      {{"--report", "--", "--help"}, Action::kReport},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ParseCommandLine(c.words).action, c.action) << Shown(c.words);
}

}  // namespace
}  // namespace stylar
