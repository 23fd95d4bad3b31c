/*
 * Checks how the command words become a Command: the action they ask for and, for a transfer, the
 * two chapter names and the feature switches. Each table row goes straight to ParseCommandLine,
 * and the names stand for no real files.
 */
#include "command_line.h"

#include <gtest/gtest.h>

namespace velta {
namespace {

// The third word decides: a slash, then any mix of H, F and * in either letter case, repeats
// allowed. A bare "/" is still a transfer, with every switch off, and words after the third are
// ignored.
TEST(CommandLine, FlagsSwitchFeaturesOnAndAnythingElseIsUsage) {
  constexpr Action kTransfer = Action::kTransfer;
  constexpr Action kUsage = Action::kShowUsage;
  struct Case {
    std::vector<std::string> words;
    Action kind;
    bool headers, footers, footnotes;
  } const cases[] = {
      {{"a", "b", "/"}, kTransfer, false, false, false},
      {{"a", "b", "/H"}, kTransfer, true, false, false},
      {{"a", "b", "/hH"}, kTransfer, true, false, false},
      {{"a", "b", "/F"}, kTransfer, false, true, false},
      {{"a", "b", "/f"}, kTransfer, false, true, false},
      {{"a", "b", "/*"}, kTransfer, false, false, true},
      {{"a", "b", "/HF*"}, kTransfer, true, true, true},
      {{"a", "b", "/**fh"}, kTransfer, true, true, true},
      {{"a", "b", "/H", "more", "words"}, kTransfer, true, false, false},
      {{"a", "b", "HF"}, kUsage, false, false, false},
      {{"a", "b", "/X"}, kUsage, false, false, false},
      // A space inside one word is a flag character.
      {{"a", "b", "/H F"}, kUsage, false, false, false},
      {{"a", "b", ""}, kUsage, false, false, false},
      {{"a", "b"}, kUsage, false, false, false},
      {{}, kUsage, false, false, false},
  };
  for (const Case& c : cases) {
    std::string shown;
    // The brackets keep an empty word visible in a failure message, as in "[a][b][]".
    for (const std::string& w : c.words) shown += "[" + w + "]";
    const Command parsed = ParseCommandLine(c.words);
    ASSERT_EQ(parsed.action, c.kind) << shown;
    // For a usage row the three switch columns are only fillers, so nothing further is compared.
    if (c.kind != kTransfer) continue;
    EXPECT_EQ(parsed.model, "a") << shown;
    EXPECT_EQ(parsed.second, "b") << shown;
    EXPECT_EQ(parsed.switches.headers, c.headers) << shown;
    EXPECT_EQ(parsed.switches.footers, c.footers) << shown;
    EXPECT_EQ(parsed.switches.footnotes, c.footnotes) << shown;
  }
}

TEST(CommandLine, HelpAndVersionOnlyAsTheOneWord) {
  struct Case {
    std::vector<std::string> words;
    Action kind;
  } const cases[] = {
      {{"--help"}, Action::kShowHelp},
      {{"--version"}, Action::kShowVersion},
      {{"--help", "x"}, Action::kShowUsage},
      {{"-h"}, Action::kShowUsage},
      {{"--HELP"}, Action::kShowUsage},
      {{"--help", "ch2", "/H"}, Action::kTransfer},  // a chapter named --help
      {{"ch1", "--version", "/"}, Action::kTransfer},
  };
  for (const Case& c : cases) {
    // Printing words[0] requires at least one word in every row of this table.
    EXPECT_EQ(ParseCommandLine(c.words).action, c.kind) << c.words[0];
  }
  EXPECT_EQ(ParseCommandLine({"--help", "ch2", "/H"}).model, "--help");
}

}  // namespace
}  // namespace velta
