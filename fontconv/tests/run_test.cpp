// The program's words as Run takes them: the dialogue only without any,
// --help and --version in the suite's one shape, and a usage error for
// anything else that is not the script form, which opens nothing.
#include "run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "fakes.h"
#include "help_text.h"
#include "notices.h"

namespace fontconv::test {
namespace {

using Call = FaultyFileSystem::Call;

// What a usage error writes to standard error: the reason, the short usage and the hint. The usage
// text brings its own last line end, so the hint starts a new line.
std::string UsageError(const std::string& reason) {
  return "fontconv: " + reason + "\n" + ShortUsage() + "Try 'fontconv --help' for more.\n";
}

std::string Notice() {
  const auto notice = StartupNotice();
  return {notice.begin(), notice.end()};
}

// An unknown option is told ahead of a missing form: "--pdb x.bin" lacks a form too, yet the
// message names --pdb. A line end inside an option is shown as a question mark.
TEST(ProgramWords, TakesTheDialogueOnlyWithoutWordsAndAnyOtherWordIsAUsageError) {
  const struct {
    std::vector<std::string> words;
    int status;
    std::string output;
    std::string errors;
  } cases[] = {
      {{}, 0, Notice() + "Enter AFM metric filename:   \n", ""},
      {{"--help"}, 0, HelpText(), ""},
      {{"--version"}, 0, VersionText(), ""},
      {{"x.bin"}, 2, "", UsageError("choose --pfm, --pfb or --hex")},
      {{"font.afm", "font.pfm"}, 2, "", UsageError("choose --pfm, --pfb or --hex")},
      {{"--pdb", "x.bin"}, 2, "", UsageError("unknown option --pdb")},
      {{"--helpme"}, 2, "", UsageError("unknown option --helpme")},
      {{"--"}, 2, "", UsageError("choose --pfm, --pfb or --hex")},
      {{"--pfm", "-x\ny", "f.afm"}, 2, "", UsageError("unknown option -x?y")},
      {{"--pfb"}, 2, "", UsageError("no input file named")},
  };
  for (const auto& c : cases) {
    // The first case has no words, so there is no words[0] to show for it.
    const std::string shown = c.words.empty() ? "(none)" : c.words[0];
    // A new system for each case, so that text and call counts do not carry over.
    FakeSystem system;
    EXPECT_EQ(fontconv::Run(c.words, system), c.status) << shown;
    EXPECT_EQ(system.OutputText(), c.output) << shown;
    EXPECT_EQ(system.ErrorText(), c.errors) << shown;
    // Holds for the words that name files as well: a usage error is found before a file is opened.
    // The dialogue opens none either, as its input ends at the first prompt.
    for (const Call call : {Call::kOpenForReading, Call::kOpenForWriting, Call::kCreateUnnamed}) {
      EXPECT_EQ(system.files.Made(call), 0) << shown;
    }
  }
}

TEST(ProgramWords, HelpComesInTheSuitesOneShape) {
  const std::string help = HelpText();
  const std::string usage = ShortUsage();
  ASSERT_TRUE(help.starts_with(usage));
  // Every form after the first aligns with it, then one line says what
  // the program does, then a blank line.
  std::vector<std::string> lines;
  // Splits the help into lines without their line ends; it counts on the text ending with one.
  for (std::size_t at = 0, end; at < help.size(); at = end + 1) {
    end = help.find('\n', at);
    lines.push_back(help.substr(at, end - at));
  }
  // One line end for each usage form, so lines[0] to lines[forms - 1] are the forms, lines[forms]
  // says what the program does and lines[forms + 1] is blank.
  const auto forms = static_cast<std::size_t>(std::count(usage.begin(), usage.end(), '\n'));
  // Keeps the indexes below in range and asks for at least one line after the blank one.
  ASSERT_GT(lines.size(), forms + 2);
  EXPECT_TRUE(lines[0].starts_with("Usage: fontconv"));
  // Seven spaces, the width of "Usage: ".
  for (std::size_t i = 1; i < forms; ++i) EXPECT_TRUE(lines[i].starts_with("       fontconv"));
  EXPECT_EQ(lines[forms - 1], "       fontconv --help | --version");
  EXPECT_FALSE(lines[forms].empty());
  EXPECT_LE(lines[forms].size(), 80u);
  EXPECT_EQ(lines[forms + 1], "");
  EXPECT_EQ(VersionText(), "fontconv " FONTCONV_VERSION "\nDocument suite " SUITE_VERSION "\n");
}

TEST(ProgramWords, HelpAndVersionThatCannotBeWrittenAreStatusOneWithTheReason) {
  for (const char* word : {"--help", "--version"}) {
    FakeSystem full;
    // The error number set here must come back as its system text in the message.
    full.FailOutput(ENOSPC, 10);
    EXPECT_EQ(fontconv::Run({word}, full), 1) << word;
    EXPECT_EQ(full.ErrorText(), "fontconv: standard output: No space left on device\n") << word;

    FakeSystem closed;
    // Descriptor -1 is not open, so here the reason is "Bad file descriptor".
    closed.UseOutput(-1);
    EXPECT_EQ(fontconv::Run({word}, closed), 1) << word;
    EXPECT_EQ(closed.ErrorText(), "fontconv: standard output: Bad file descriptor\n") << word;
  }
}

}  // namespace
}  // namespace fontconv::test
