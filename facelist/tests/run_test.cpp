// Whole runs of the library in a scratch directory: words, messages, exit codes and
// the FACELIST.TXT it leaves.
#include "run.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "fakes.h"
#include "help_text.h"
#include "messages.h"
#include "suite_test/temp_folder.h"
#include "table_builder.h"

namespace facelist::testing {
namespace {

// GoogleTest builds a new fixture for each test, so each starts with its own folder and system.
// The tests mix folder_ calls with mkdir and unlink on bare names, so the folder must also be the
// current directory.
class WholeRun : public ::testing::Test {
 protected:
  int Run(std::vector<std::string> words) {
    system_.output.clear();
    return facelist::Run(words, system_);
  }

  // A small table with two typefaces.
  static std::vector<uint8_t> SmallTable() {
    // By the builder's layout the records sit at 32 and 78 and the table ends at 120. Its three
    // style entries give three paragraphs: Dutch with codes 2M and 2B, Swiss with 14MI.
    TablePlan plan{false,
                   {FacePlan{2, "Dutch", "", {GroupPlan{{1, 2}}}},
                    FacePlan{14, "Swiss", "", {GroupPlan{{5}}}}}};
    return BuildTable(plan).bytes;
  }

  suite_test::TempFolder folder_{suite_test::TempFolder::Mode::kEnter};
  FakeSystem system_;
};

TEST_F(WholeRun, NoWordShowsTheUsage) {
  EXPECT_EQ(Run({}), 1);
  EXPECT_EQ(system_.output, std::string(BannerText()) + std::string(UsageText()));
  EXPECT_FALSE(folder_.Has("FACELIST.TXT"));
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
  // The literals carry no line ends. Each gets CR LF here, so the text opens with a line that is
  // CR LF alone.
  for (const char* line : lines) expected += std::string(line) + "\r\n";
  EXPECT_EQ(UsageText(), expected);
}

TEST_F(WholeRun, HelpAndVersionTouchNoFile) {
  EXPECT_EQ(Run({"--help"}), 0);
  EXPECT_EQ(system_.output, HelpText());
  EXPECT_EQ(Run({"--version"}), 0);
  EXPECT_EQ(system_.output, VersionText());
  EXPECT_FALSE(folder_.Has("FACELIST.TXT"));
}

TEST_F(WholeRun, HelpWithOtherWordsIsATableName) {
  folder_.Write("--help.WID", Bytes(SmallTable()));
  // Only a lone --help asks for help. With a second word it names a table, found as --help.WID,
  // and x is the sample. The later ./--help is a single word again, but not exactly the option, so
  // it opens the table too.
  EXPECT_EQ(Run({"--help", "x"}), 0);
  EXPECT_NE(folder_.Read("FACELIST.TXT").find("Dutch\t<F2M>x<F255D>"), std::string::npos);
  ASSERT_EQ(unlink("FACELIST.TXT"), 0);
  EXPECT_EQ(Run({"./--help"}), 0);
  EXPECT_TRUE(folder_.Has("FACELIST.TXT"));
}

TEST_F(WholeRun, WritesTheSpecimen) {
  folder_.Write("fonts.WID", Bytes(SmallTable()));
  struct Case {
    std::vector<std::string> words;
    std::string sample;
  };
  // The third case pins two rules: an empty second word is an empty sample, not the default one,
  // and a word after it is ignored.
  const Case cases[] = {
      {{"fonts"}, "ABCDE abcde 12345"},
      {{"fonts.WID", "The quick brown fox"}, "The quick brown fox"},
      {{"fonts", "", "ignored"}, ""},
      // Longer than the 80-byte sample field: kept whole.
      {{"fonts", std::string(300, 'x')}, std::string(300, 'x')},
  };
  for (const Case& c : cases) {
    // The longest expected result is 980 bytes (322 + 327 + 331), so any of the 5000 old bytes
    // left behind would show at the end.
    folder_.Write("FACELIST.TXT", std::string(5000, 'o'));  // an old file is emptied first
    EXPECT_EQ(Run(c.words), 0);
    EXPECT_EQ(system_.output, BannerText());
    EXPECT_EQ(folder_.Read("FACELIST.TXT"),
              Paragraph("Dutch", "", "2M", c.sample) + Paragraph("Dutch", " Bold", "2B", c.sample) +
                  Paragraph("Swiss", " Italic", "14MI", c.sample));
  }
}

TEST_F(WholeRun, FindsALowerCaseExtension) {
  ASSERT_EQ(mkdir("vp", 0755), 0);
  folder_.Write("vp/ps2.wid", Bytes(SmallTable()));
  EXPECT_EQ(Run({"vp/ps2"}), 0);
  EXPECT_TRUE(folder_.Has("FACELIST.TXT"));
  // A name with its own extension is opened as typed.
  EXPECT_EQ(Run({"vp/ps2.WID"}), 1);
  // Needs a file system that tells case apart: ps2.WID must not match ps2.wid.
  EXPECT_EQ(system_.output, std::string(BannerText()) + std::string(kNotFoundMessage));
}

TEST_F(WholeRun, MessagesBeforeTheSpecimen) {
  folder_.Write("empty.WID", "");
  folder_.Write("text.WID", std::string("This is no width table, just a line of text.\r\n"));
  std::vector<uint8_t> old = SmallTable();
  // The low byte comes first, so the version word at 16 turns from FFFF into FFFE hex; the rest of
  // the table stays valid.
  old[16] = 0xFE;
  folder_.Write("old.WID", Bytes(old));
  ASSERT_EQ(mkdir("folder.WID", 0755), 0);
  // A plain open for reading waits on a FIFO until a writer comes, so a run that tried it would
  // hang here instead of failing.
  ASSERT_EQ(mkfifo("pipe.WID", 0644), 0);
  folder_.Write("plainfile", std::string("x"));
  struct Case {
    std::vector<std::string> words;
    std::string_view message;
  };
  // The length rule looks at the last part of the path: abcdefghi has nine characters and is
  // refused even below a missing directory, while plainfile, just as long, passes as a directory
  // name and fails as a path. Words without an extension, such as folder and pipe, reach the .WID
  // entries made above.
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
    EXPECT_EQ(system_.output, std::string(BannerText()) + std::string(c.message)) << c.words[0];
    EXPECT_FALSE(folder_.Has("FACELIST.TXT")) << c.words[0];
  }
}

TEST_F(WholeRun, OutputThatCannotBeCreatedOrWritten) {
  folder_.Write("fonts.WID", Bytes(SmallTable()));
  ASSERT_EQ(mkdir("FACELIST.TXT", 0755), 0);
  EXPECT_EQ(Run({"fonts"}), 1);
  EXPECT_EQ(system_.output, std::string(BannerText()) + std::string(kCreateMessage));
  ASSERT_EQ(rmdir("FACELIST.TXT"), 0);

  // A FIFO that nobody reads must not hold the program.
  ASSERT_EQ(mkfifo("FACELIST.TXT", 0644), 0);
  EXPECT_EQ(Run({"fonts"}), 1);
  EXPECT_EQ(system_.output, std::string(BannerText()) + std::string(kCreateMessage));
  ASSERT_EQ(unlink("FACELIST.TXT"), 0);

  // The table itself, by its own name or through a link, is never emptied.
  folder_.Write("FACELIST.TXT", Bytes(SmallTable()));
  // Two ways to the same file: FACELIST.TXT has its own extension and is opened as typed, while
  // linked becomes linked.WID and leads there through the link. An output opened with truncation
  // would leave 0 of the 120 bytes.
  ASSERT_EQ(symlink("FACELIST.TXT", "linked.WID"), 0);
  for (const char* table : {"FACELIST.TXT", "linked"}) {
    EXPECT_EQ(Run({table}), 1) << table;
    EXPECT_EQ(system_.output, std::string(BannerText()) + std::string(kCreateMessage)) << table;
    EXPECT_EQ(folder_.Read("FACELIST.TXT").size(), SmallTable().size()) << table;
  }
  ASSERT_EQ(unlink("FACELIST.TXT"), 0);

  // On Linux /dev/full opens for writing but fails each write with ENOSPC, which gives the write
  // message rather than the create message. Systems without it skip this part.
  if (access("/dev/full", W_OK) == 0) {
    ASSERT_EQ(symlink("/dev/full", "FACELIST.TXT"), 0);
    EXPECT_EQ(Run({"fonts"}), 1);
    EXPECT_EQ(system_.output, std::string(BannerText()) + std::string(kWriteMessage));
  }
}

// The banner and the messages have nowhere else to go: a standard output
// that takes nothing changes neither the specimen nor the exit code.
TEST_F(WholeRun, AStandardOutputThatFailsChangesNothingElse) {
  folder_.Write("fonts.WID", Bytes(SmallTable()));
  system_.output_fails = ENOSPC;
  EXPECT_EQ(Run({"fonts"}), 0);
  EXPECT_EQ(folder_.Read("FACELIST.TXT"),
            Paragraph("Dutch", "", "2M", kDefaultSample) +
                Paragraph("Dutch", " Bold", "2B", kDefaultSample) +
                Paragraph("Swiss", " Italic", "14MI", kDefaultSample));
  // The exit code still tells of the failure when its message cannot be shown, and the text is not
  // sent to the error stream instead.
  EXPECT_EQ(Run({"missing"}), 1);
  EXPECT_EQ(system_.error, "");
}

// Faults of the file system in the middle of a file: the paragraphs written
// before stay, and the run ends with its message and exit code 1.
TEST(FaultsMidFile, KeepWhatWasWrittenAndSaySo) {
  // 150 typefaces of 42 bytes each run past the first 4096-byte block read;
  // their paragraphs, with a long sample, run past the 16 KiB written at once.
  TablePlan plan;
  // 22 bytes of record, 16 of group and 4 of style entry make the 42, so the table has 32 + 150 *
  // 42 = 6332 bytes and offset 5000 lies in its second block.
  for (int f = 0; f < 150; ++f) {
    plan.faces.push_back(
        FacePlan{static_cast<uint16_t>(f), "Face" + std::to_string(f), "", {GroupPlan{{1}}}});
  }
  const BuiltTable table = BuildTable(plan);
  const std::string sample(700, 's');
  const std::string whole = WalkTable(table.bytes, sample).text;
  std::string in_first_block;
  // Face f is complete in the first block when the next record starts at or below 4096. Record 96
  // starts at 4064 and record 97 at 4106, so faces 0 to 95 count; face 96 has its style entry at
  // 4102.
  for (int f = 0; table.records[f + 1] <= 4096; ++f)
    in_first_block += Paragraph("Face" + std::to_string(f), "", std::to_string(f) + "M", sample);

  struct Case {
    const char* what;
    uint64_t reads_fail_from = UINT64_MAX;
    uint64_t writes_fail_after = UINT64_MAX;
    int write_error = ENOSPC;
    bool close_fails = false;
    std::string_view message;
    std::string file;  // what FACELIST.TXT holds; "-" for none at all
  };
  // 20000 bytes is past the first 16384 written at once and inside the paragraph of face 27, so
  // those files end in the middle of a paragraph. The header case expects no file at all: it fails
  // before the output is created.
  const Case cases[] = {
      {"a read fails past the first block",
       5000,
       UINT64_MAX,
       ENOSPC,
       false,
       kReadMessage,
       in_first_block},
      {"the header cannot be read", 10, UINT64_MAX, ENOSPC, false, kReadMessage, "-"},
      {"a write fails", UINT64_MAX, 20000, EIO, false, kWriteMessage, whole.substr(0, 20000)},
      {"the disk is full", UINT64_MAX, 20000, ENOSPC, false, kWriteMessage, whole.substr(0, 20000)},
      {"a write moves nothing", UINT64_MAX, 20000, 0, false, kWriteMessage, whole.substr(0, 20000)},
      {"the close reports a lost write",
       UINT64_MAX,
       UINT64_MAX,
       ENOSPC,
       true,
       kWriteMessage,
       whole},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    suite_test::TempFolder folder(suite_test::TempFolder::Mode::kEnter);
    folder.Write("fonts.WID", Bytes(table.bytes));
    FaultyFileSystem files;
    files.reads_fail_from = c.reads_fail_from;
    files.writes_fail_after = c.writes_fail_after;
    files.write_error = c.write_error;
    files.close_fails = c.close_fails;
    FakeSystem system(files);
    EXPECT_EQ(facelist::Run({"fonts", sample}, system), 1);
    EXPECT_EQ(system.output, std::string(BannerText()) + std::string(c.message));
    if (c.file == "-") {
      EXPECT_FALSE(folder.Has("FACELIST.TXT"));
    } else {
      EXPECT_EQ(folder.Read("FACELIST.TXT"), c.file);
    }
  }
  // These check that the plan really spans the limits, or the cases would prove little: 96
  // paragraphs make 69484 bytes of 108680 in all, which is more than six blocks of 16384.
  ASSERT_GT(in_first_block.size(), 0u);
  ASSERT_LT(in_first_block.size(), whole.size());
  ASSERT_GT(whole.size(), 2 * 16384u);
}

}  // namespace
}  // namespace facelist::testing
