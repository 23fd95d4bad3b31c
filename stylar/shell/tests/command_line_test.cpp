/*
 * Checks how the words of the command line select a command, and the texts for help and version.
 */
#include "shell/command_line.h"

#include <gtest/gtest.h>

namespace stylar {
namespace {

// An option must be the sole word and match exactly; two options together or another spelling run
// the program.
TEST(ParseCommandLine, OnlyALoneOptionIsOne) {
  const struct {
    std::vector<std::string> words;
    Command command;
  } cases[] = {
      {{}, Command::kRun},
      {{"--help"}, Command::kShowHelp},
      {{"--version"}, Command::kShowVersion},
      {{"--help", "--version"}, Command::kRun},
      {{"notes.txt"}, Command::kRun},
      {{"-h"}, Command::kRun},
      {{"--HELP"}, Command::kRun},
      {{""}, Command::kRun},
  };
  for (const auto& c : cases) {
    std::string shown;
    // Brackets tell an empty word, shown as [], from no words at all.
    for (const std::string& word : c.words) shown += "[" + word + "]";
    EXPECT_EQ(ParseCommandLine(c.words), c.command) << shown;
  }
}

TEST(CommandLineTexts, NameTheProgramAndItsOwnVersion) {
  EXPECT_EQ(VersionText(), "stylar 1.2\n");
  EXPECT_TRUE(UsageText().starts_with("Usage: stylar\n")) << UsageText();
  EXPECT_NE(UsageText().find("--help | --version"), std::string::npos);
}

}  // namespace
}  // namespace stylar
