/*
 * Feeds word lists to ParseCommandLine and compares the kind, table and sample it returns with a
 * row written by hand. The rows pin that an option counts as one only when it is the sole word and
 * that a third word changes nothing. The default sample stands in for an absent second word, but
 * not for an empty one.
 */
#include "command_line.h"

#include <gtest/gtest.h>

namespace facelist {
namespace {

TEST(CommandLine, NamesTheTableAndTheSampleOrAsksForAText) {
  struct Case {
    std::vector<std::string> words;
    CommandKind kind;
    std::string table;
    std::string sample;
  } const cases[] = {
      {{}, CommandKind::kUsage, "", "ABCDE abcde 12345"},
      {{"fonts"}, CommandKind::kSpecimen, "fonts", "ABCDE abcde 12345"},
      {{"fonts", "two words"}, CommandKind::kSpecimen, "fonts", "two words"},
      {{"fonts", ""}, CommandKind::kSpecimen, "fonts", ""},
      {{"fonts", "x", "ignored"}, CommandKind::kSpecimen, "fonts", "x"},
      {{""}, CommandKind::kSpecimen, "", "ABCDE abcde 12345"},
      {{"--help"}, CommandKind::kHelp, "", "ABCDE abcde 12345"},
      {{"--version"}, CommandKind::kVersion, "", "ABCDE abcde 12345"},
      // Beside other words they name a table or a sample.
      {{"--help", "x"}, CommandKind::kSpecimen, "--help", "x"},
      {{"fonts", "--version"}, CommandKind::kSpecimen, "fonts", "--version"},
      {{"-h"}, CommandKind::kSpecimen, "-h", "ABCDE abcde 12345"},
  };
  for (const Case& c : cases) {
    std::string shown;
    // Brackets keep empty words visible in a failure message: {"fonts", ""} shows as [fonts][].
    for (const std::string& w : c.words) shown += "[" + w + "]";
    const CommandLine command = ParseCommandLine(c.words);
    EXPECT_EQ(command.kind, c.kind) << shown;
    EXPECT_EQ(command.table, c.table) << shown;
    EXPECT_EQ(command.sample, c.sample) << shown;
  }
}

}  // namespace
}  // namespace facelist
