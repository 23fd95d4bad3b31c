#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "font_fixtures.h"
#include "notices.h"
#include "temp_dir.h"

namespace fontconv {
namespace {

struct Ran {
  int code;
  std::string out;
};

// Runs the built program with `arguments` and `input` on standard input.
Ran RunProgram(const std::string& arguments, const std::string& input, const test::TempDir& dir) {
  const std::string input_path = dir / "answers.txt";
  test::WriteFile(input_path, input);
  const std::string command = "cd '" + dir.Path().string() + "' && '" FONTCONV_BINARY "' " +
                              arguments + " < '" + input_path + "' 2>&1";
  std::FILE* pipe = popen(command.c_str(), "r");
  Ran ran{-1, ""};
  char buffer[4096];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) ran.out.append(buffer, got);
  const int status = pclose(pipe);
  ran.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return ran;
}

TEST(Program, HelpAndVersionTouchNoFile) {
  test::TempDir dir;
  const auto help = RunProgram("--help", "font.afm\nfont.pfm\n\n", dir);
  EXPECT_EQ(help.code, 0);
  EXPECT_EQ(help.out.rfind("usage: fontconv\n", 0), 0u) << help.out;
  const auto version = RunProgram("--version", "", dir);
  EXPECT_EQ(version.code, 0);
  EXPECT_EQ(version.out, "fontconv " FONTCONV_VERSION "\n");
  EXPECT_FALSE(std::filesystem::exists(dir / "font.pfm"));
}

TEST(Program, RunsTheDialogueOnStandardInputAndEndsAtItsEnd) {
  test::TempDir dir;
  test::WriteFile(dir / "f.afm", "FontName F\nC 65 ; WX 500 ; N A ;\n");
  const auto notice = StartupNotice();
  const std::string notice_text(notice.begin(), notice.end());

  const auto ran = RunProgram("", "f.afm\nf.pfm\n", dir);
  EXPECT_EQ(ran.code, 0);
  EXPECT_EQ(ran.out,
            notice_text +
                "Enter AFM metric filename:   Enter output filename:       "
                "Enter font outline filename: \n");
  EXPECT_GT(test::ReadFile(dir / "f.pfm").size(), 200u);

  // Any other argument is no option: the dialogue runs as without it.
  const auto other = RunProgram("--helpme", "", dir);
  EXPECT_EQ(other.code, 0);
  EXPECT_EQ(other.out, notice_text + "Enter AFM metric filename:   \n");
}

TEST(Program, HoldsItsNoticesOnlyScrambled) {
  const std::string program = test::ReadFile(FONTCONV_BINARY);
  ASSERT_FALSE(program.empty());
  const auto notice = StartupNotice();
  const auto field = CopyrightField();
  const std::string copyright(reinterpret_cast<const char*>(field.data()));
  // Any line of the start-up notice, and the dfCopyright text, would show.
  std::string text(notice.begin(), notice.end());
  for (std::size_t start = 0, end; start < text.size(); start = end + 1) {
    end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    if (line.size() >= 16) {
      EXPECT_EQ(program.find(line), std::string::npos) << line;
    }
  }
  EXPECT_EQ(program.find(copyright), std::string::npos) << copyright;
}

}  // namespace
}  // namespace fontconv
