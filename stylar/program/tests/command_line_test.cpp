#include "program/command_line.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "program/help_text.h"

namespace stylar {
namespace {

TEST(ParseCommandLine, OnlyALoneOptionIsOne) {
  const struct {
    std::vector<std::string> words;
    Action action;
  } cases[] = {
      {{}, Action::kScreen},
      {{"--help"}, Action::kShowHelp},
      {{"--version"}, Action::kShowVersion},
      {{"--help", "--version"}, Action::kScreen},
      {{"notes.txt"}, Action::kScreen},
      {{"-h"}, Action::kScreen},
      {{"--HELP"}, Action::kScreen},
      {{""}, Action::kScreen},
  };
  for (const auto& c : cases) {
    std::string shown;
    for (const std::string& word : c.words) shown += "[" + word + "]";
    EXPECT_EQ(ParseCommandLine(c.words).action, c.action) << shown;
  }
}

TEST(CommandLineTexts, NameTheProgramAndItsOwnVersion) {
  EXPECT_EQ(VersionText(), "stylar 1.2\n");
  EXPECT_TRUE(HelpText().starts_with("Usage: stylar\n")) << HelpText();
  EXPECT_NE(HelpText().find("--help | --version"), std::string::npos);
}

std::string Shown(const std::vector<std::string>& words) {
  std::string shown;
  for (const std::string& word : words) shown += "[" + word + "]";
  return shown;
}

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
    if (!c.report_mode) {
      EXPECT_EQ(command.action, Action::kScreen) << Shown(c.words);
    }
  }
}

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
    ASSERT_EQ(parsed.action, Action::kReport) << Shown(c.words) << ": " << parsed.reason;
    EXPECT_EQ(parsed.report.kinds, c.kinds) << Shown(c.words);
    EXPECT_EQ(parsed.report.json, c.json) << Shown(c.words);
    EXPECT_EQ(parsed.report.fail_under, c.gate) << Shown(c.words);
    EXPECT_EQ(parsed.report.files, c.files) << Shown(c.words);
  }
}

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
