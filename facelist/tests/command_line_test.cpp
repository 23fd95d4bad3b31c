/*
 * Checks ParseCommandLine against a table of word lists, comparing the action, table name and
 * sample text of each result.
 */
#include "command_line.h"

#include <gtest/gtest.h>

namespace facelist {
namespace {

// The default sample stands whenever no second word is given; an explicit empty word stays empty,
// and a third word is dropped.
TEST(CommandLine, NamesTheTableAndTheSampleOrAsksForAText) {
  struct Case {
    std::vector<std::string> words;
    Action kind;
    std::string table;
    std::string sample;
  } const cases[] = {
      {{}, Action::kShowUsage, "", "ABCDE abcde 12345"},
      {{"fonts"}, Action::kSpecimen, "fonts", "ABCDE abcde 12345"},
      {{"fonts", "two words"}, Action::kSpecimen, "fonts", "two words"},
      {{"fonts", ""}, Action::kSpecimen, "fonts", ""},
      {{"fonts", "x", "ignored"}, Action::kSpecimen, "fonts", "x"},
      {{""}, Action::kSpecimen, "", "ABCDE abcde 12345"},
      {{"--help"}, Action::kShowHelp, "", "ABCDE abcde 12345"},
      {{"--version"}, Action::kShowVersion, "", "ABCDE abcde 12345"},
      // Beside other words they name a table or a sample.
      {{"--help", "x"}, Action::kSpecimen, "--help", "x"},
      {{"fonts", "--version"}, Action::kSpecimen, "fonts", "--version"},
      {{"-h"}, Action::kSpecimen, "-h", "ABCDE abcde 12345"},
  };
  for (const Case& c : cases) {
    std::string shown;
    // Brackets keep empty words visible in a failure message: the words "fonts" and "" are shown
    // as [fonts][].
    for (const std::string& w : c.words) shown += "[" + w + "]";
    const Command command = ParseCommandLine(c.words);
    EXPECT_EQ(command.action, c.kind) << shown;
    EXPECT_EQ(command.table, c.table) << shown;
    EXPECT_EQ(command.sample, c.sample) << shown;
  }
}

}  // namespace
}  // namespace facelist
