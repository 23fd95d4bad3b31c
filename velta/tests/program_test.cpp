// The built program, run as a user runs it: its arguments, standard input
// and output, and exit codes.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>

#include "test_support.h"
#include "transfer/messages.h"

namespace velta {
namespace {

struct Outcome {
  int code;
  std::string out;
};

// Runs a shell command line in dir; stdin comes from the given bytes.
Outcome Shell(const testing::ScratchDir& dir, const std::string& arguments, const std::string& input = "") {
  dir.Write(".stdin", input);
  const std::string command = "cd '" + dir.Path("") + "' && '" VELTA_BINARY "' " + arguments + " < .stdin 2>&1";
  Outcome outcome{-1, ""};
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return outcome;
  char buffer[4096];
  std::size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) outcome.out.append(buffer, n);
  const int status = ::pclose(pipe);
  outcome.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}

TEST(Program, HelpAndVersionAloneAnswerAndTouchNothing) {
  testing::ScratchDir dir;
  const Outcome help = Shell(dir, "--help");
  EXPECT_EQ(help.code, 0);
  EXPECT_EQ(help.out, UsageText());
  const Outcome version = Shell(dir, "--version");
  EXPECT_EQ(version.code, 0);
  EXPECT_EQ(version.out, "velta " VELTA_VERSION "\n");
  EXPECT_EQ(dir.Names(), std::vector<std::string>{".stdin"});
}

TEST(Program, OtherwiseTheWordsKeepTheirMeaning) {
  testing::ScratchDir dir;
  const Outcome alone = Shell(dir, "");
  EXPECT_EQ(alone.code, 1);
  EXPECT_EQ(alone.out, BannerText() + UsageText());
  const Outcome named = Shell(dir, "--help ch2 /H");
  EXPECT_EQ(named.code, 1);
  EXPECT_EQ(named.out, BannerText() + std::string(kNotFoundText));
  // A chapter really named --help is reached as ./--help.
  dir.Write("--help.CHP", testing::MakeChapter("model", '5', '0').Bytes());
  dir.Write("ch2.CHP", testing::MakeChapter("second", '5', '0').Bytes());
  const Outcome file = Shell(dir, "./--help ch2 /H");
  EXPECT_EQ(file.code, 0) << file.out;
  EXPECT_TRUE(dir.Has("ch2.$HP"));
}

TEST(Program, ThePageQuestionTakesTheNextByteOfStandardInput) {
  testing::ScratchDir dir;
  dir.Write("model.CHP", testing::MakeChapter("model", '5', '0', "21").Bytes());
  const std::string second = testing::MakeChapter("second", '5', '0', "61").Bytes();
  dir.Write("ch2.CHP", second);
  const Outcome ended = Shell(dir, "model ch2 /H", "x");
  EXPECT_EQ(ended.code, 1);
  EXPECT_TRUE(ended.out.ends_with(std::string(kPromptText) + "x" + std::string(kPromptText))) << ended.out;
  EXPECT_EQ(dir.Read("ch2.CHP"), second);
  EXPECT_FALSE(dir.Has("ch2.$$$"));

  const Outcome answered = Shell(dir, "model ch2 /H", "\nc");
  EXPECT_EQ(answered.code, 0) << answered.out;
  EXPECT_EQ(dir.Read("ch2.CHP").substr(12, 2), "21");
}

}  // namespace
}  // namespace velta
