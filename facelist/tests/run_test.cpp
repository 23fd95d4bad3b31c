// Whole runs of the library in a scratch directory: words, messages, exit codes and
// the FACELIST.TXT it leaves.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "facelist_run.h"
#include "in_temp_dir.h"
#include "messages.h"
#include "table_builder.h"

namespace facelist::testing {
namespace {

class WholeRun : public InTempDir {
 protected:
  // The console text is cleared first, so it holds the messages of the latest run alone.
  int Run(std::vector<std::string> words) {
    console_.clear();
    return RunFacelist(words, console_);
  }

  // A small table with two typefaces.
  static std::vector<uint8_t> SmallTable() {
    // Gives three paragraphs: Dutch with code 2M, Dutch Bold with 2B, and Swiss Italic with 14MI.
    TablePlan plan{false,
                   {FacePlan{2, "Dutch", "", {GroupPlan{{1, 2}}}},
                    FacePlan{14, "Swiss", "", {GroupPlan{{5}}}}}};
    return BuildTable(plan).bytes;
  }

  std::string console_;
};

// The same usage text as for --help, but after the banner and with exit code 1, since no table was
// named.
TEST_F(WholeRun, NoWordShowsTheUsage) {
  EXPECT_EQ(Run({}), 1);
  EXPECT_EQ(console_, std::string(BannerText()) + std::string(UsageText()));
  EXPECT_FALSE(Exists("FACELIST.TXT"));
}

TEST_F(WholeRun, UsageTextIsByteForByte) {
  const char* lines[] = {
      "",
      "        Usage:",
      "                    FACELIST  widfile  sampletext",
      "",
      " will create a file FACELIST.TXT in the current directory, showing a sample",
      " of each typeface in the specified Ventura Publisher .WID file.  FACELIST.TXT",
      " can then be loaded into Ventura as an ASCII file, and the text will print",
      " at whatever size you set \"Body Text\" to (assuming you have bitmap fonts",
      " at that size or your printer uses scalable font outlines).",
      "",
      " The sample text can be the default (\"ABCDE abcde 12345\") or any text up to",
      " 72 characters that you specify in the optional second argument.  If your",
      " sample text contains spaces, enclose the argument string in \"\" marks.",
      "",
      " Each line of output contains the typeface name followed by a tab character",
      " and the sample text.  The idea is to set Body Text tabs so that Tab 1 is",
      " \"right-flushed\" over to the right margin of your specimen page (or column).",
      " Body Text should be set with a Left flush alignment so that the tab works.",
      " Once your style sheet is set up, be sure to \"Set Printer Info\" so that the",
      " corresponding width file is selected.",
  };
  std::string expected;
  // Each line ends in CR LF, the last one too, and the text opens with an empty line.
  for (const char* line : lines) expected += std::string(line) + "\r\n";
  EXPECT_EQ(UsageText(), expected);
}

// Both options print their text without the banner, which the exact comparisons would catch.
TEST_F(WholeRun, HelpAndVersionTouchNoFile) {
  EXPECT_EQ(Run({"--help"}), 0);
  EXPECT_EQ(console_, UsageText());
  EXPECT_EQ(Run({"--version"}), 0);
  EXPECT_EQ(console_, "facelist " FACELIST_VERSION "\n");
  EXPECT_FALSE(Exists("FACELIST.TXT"));
}

TEST_F(WholeRun, HelpWithOtherWordsIsATableName) {
  WriteFile("--help.WID", SmallTable());
  EXPECT_EQ(Run({"--help", "x"}), 0);
  EXPECT_NE(ReadFile("FACELIST.TXT").find("Dutch\t<F2M>x<F255D>"), std::string::npos);
  // The first specimen is removed so that the check after the next run proves that this run wrote
  // its own.
  ASSERT_EQ(unlink("FACELIST.TXT"), 0);
  // With a directory in front, the single word no longer equals the option, so it is completed to
  // ./--help.WID and reaches the same table.
  EXPECT_EQ(Run({"./--help"}), 0);
  EXPECT_TRUE(Exists("FACELIST.TXT"));
}

TEST_F(WholeRun, WritesTheSpecimen) {
  WriteFile("fonts.WID", SmallTable());
  struct Case {
    std::vector<std::string> words;
    std::string sample;
  };
  const Case cases[] = {
      {{"fonts"}, "ABCDE abcde 12345"},
      {{"fonts.WID", "The quick brown fox"}, "The quick brown fox"},
      {{"fonts", "", "ignored"}, ""},
      // Longer than the 80-byte sample field: kept whole.
      {{"fonts", std::string(300, 'x')}, std::string(300, 'x')},
  };
  for (const Case& c : cases) {
    // The old content is longer than any specimen expected here, so a run that wrote over it
    // without emptying it would leave a tail and fail the comparison.
    WriteFile("FACELIST.TXT", std::string(5000, 'o'));  // an old file is emptied first
    EXPECT_EQ(Run(c.words), 0);
    EXPECT_EQ(console_, BannerText());
    EXPECT_EQ(ReadFile("FACELIST.TXT"),
              Paragraph("Dutch", "", "2M", c.sample) + Paragraph("Dutch", " Bold", "2B", c.sample) +
                  Paragraph("Swiss", " Italic", "14MI", c.sample));
  }
}

TEST_F(WholeRun, FindsALowerCaseExtension) {
  ASSERT_EQ(mkdir("vp", 0755), 0);
  WriteFile("vp/ps2.wid", SmallTable());
  // The name is completed to vp/ps2.WID and then found as vp/ps2.wid. The second run below fails
  // only on a file system that tells upper from lower case.
  EXPECT_EQ(Run({"vp/ps2"}), 0);
  EXPECT_TRUE(Exists("FACELIST.TXT"));
  // A name with its own extension is opened as typed.
  EXPECT_EQ(Run({"vp/ps2.WID"}), 1);
  EXPECT_EQ(console_, std::string(BannerText()) + std::string(kNotFoundMessage));
}

TEST_F(WholeRun, MessagesBeforeTheSpecimen) {
  WriteFile("empty.WID", std::string());
  WriteFile("text.WID", std::string("This is no width table, just a line of text.\r\n"));
  std::vector<uint8_t> old = SmallTable();
  // One changed byte spoils the version mark while the lists stay whole, so the format message can
  // come from the mark alone.
  old[16] = 0xFE;
  WriteFile("old.WID", old);
  ASSERT_EQ(mkdir("folder.WID", 0755), 0);
  // Opening a FIFO to read normally waits for a writer; here none comes, so the row also shows
  // that the run does not hang.
  ASSERT_EQ(mkfifo("pipe.WID", 0644), 0);
  WriteFile("plainfile", std::string("x"));
  struct Case {
    std::vector<std::string> words;
    std::string_view message;
  };
  // The rows fix which test comes first. A long name is reported even when its directory does not
  // exist, and a path that leads through a plain file counts as a missing path, not as a missing
  // file.
  const Case cases[] = {
      {{"abcdefghi"}, kLongNameMessage},
      {{"nowhere/abcdefghi.WID"}, kLongNameMessage},
      {{"missing"}, kNotFoundMessage},
      {{"missing.wid"}, kNotFoundMessage},
      {{"nowhere/fonts"}, kNoPathMessage},
      {{"plainfile/fonts"}, kNoPathMessage},
      {{"folder"}, kOtherOpenMessage},
      {{"pipe"}, kOtherOpenMessage},
      {{"empty"}, kFormatMessage},
      {{"text"}, kFormatMessage},
      {{"old"}, kFormatMessage},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Run(c.words), 1) << c.words[0];
    EXPECT_EQ(console_, std::string(BannerText()) + std::string(c.message)) << c.words[0];
    // The output file may be created only after the table has passed its tests. The rows share one
    // directory, so the first run to leave a file fails here.
    EXPECT_FALSE(Exists("FACELIST.TXT")) << c.words[0];
  }
}

TEST_F(WholeRun, OutputThatCannotBeCreatedOrWritten) {
  WriteFile("fonts.WID", SmallTable());
  // A directory under the output's name makes creating the file fail although the table is good.
  ASSERT_EQ(mkdir("FACELIST.TXT", 0755), 0);
  EXPECT_EQ(Run({"fonts"}), 1);
  EXPECT_EQ(console_, std::string(BannerText()) + std::string(kCreateMessage));
  ASSERT_EQ(rmdir("FACELIST.TXT"), 0);

  // A FIFO that nobody reads must not hold the program.
  ASSERT_EQ(mkfifo("FACELIST.TXT", 0644), 0);
  EXPECT_EQ(Run({"fonts"}), 1);
  EXPECT_EQ(console_, std::string(BannerText()) + std::string(kCreateMessage));
  ASSERT_EQ(unlink("FACELIST.TXT"), 0);

  // The table itself, by its own name or through a link, is never emptied.
  WriteFile("FACELIST.TXT", SmallTable());
  ASSERT_EQ(symlink("FACELIST.TXT", "linked.WID"), 0);
  // The first word has an extension and is opened as typed; the second becomes linked.WID, a link
  // to the same file. Comparing names would miss the second case.
  for (const char* table : {"FACELIST.TXT", "linked"}) {
    EXPECT_EQ(Run({table}), 1) << table;
    EXPECT_EQ(console_, std::string(BannerText()) + std::string(kCreateMessage)) << table;
    // The message alone would not show that the table survived, so its size is checked as well.
    EXPECT_EQ(ReadFile("FACELIST.TXT").size(), SmallTable().size()) << table;
  }
  ASSERT_EQ(unlink("FACELIST.TXT"), 0);

  // On Linux /dev/full can be opened but refuses writes for lack of space, so the run gets past
  // creating the output and fails while writing. Systems without the device skip this part.
  if (access("/dev/full", W_OK) == 0) {
    ASSERT_EQ(symlink("/dev/full", "FACELIST.TXT"), 0);
    EXPECT_EQ(Run({"fonts"}), 1);
    EXPECT_EQ(console_, std::string(BannerText()) + std::string(kWriteMessage));
  }
}

}  // namespace
}  // namespace facelist::testing
