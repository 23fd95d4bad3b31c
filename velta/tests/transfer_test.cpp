// Whole runs on small fixture chapters: what the merged chapter holds for
// each combination of the chapters' digits and the flags.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "chapter_builder.h"
#include "fakes.h"
#include "help_text.h"
#include "run.h"
#include "suite_test/temp_folder.h"
#include "transfer/messages.h"

namespace velta {
namespace {

using suite_test::TempFolder;
using testing::Chapter;
using testing::DefaultBlock;
using testing::FakeSystem;
using testing::MakeChapter;

struct RunResult {
  int code;
  std::string printed;
};

// Puts the folder's path before each name and otherwise passes it on as the test wrote it, so
// completing the extension is part of each run.
RunResult RunIn(const TempFolder& dir, const std::string& model, const std::string& second,
                const std::string& flags, const std::string& keys = "") {
  FakeSystem system(keys);
  const int code = velta::Run({dir / model, dir / second, flags}, system);
  return {code, system.console.printed};
}

// The model and the second chapter differ in every byte a run may take
// from the model, so the output shows where each part came from.
Chapter Model(char hf, char footnote) {
  Chapter model = MakeChapter("model", hf, footnote);
  model.seventh = "M";
  model.three = "xyz";
  return model;
}

TEST(Transfer, EachFeatureComesFromTheModelOnlyWhenSwitchedOn) {
  struct Case {
    const char* flags;
    char model_hf, model_fn, second_hf, second_fn;
    char out_hf, out_fn;
    // The position in the string is the block's place in kTags. D stands where the second chapter
    // has digit 0 and only headers or only footers are switched on: the model supplies two blocks
    // and the other two must be filled.
    const char* blocks;   // per block: M model, S second, D default; "" no section
    char footnote_lines;  // M, S, or - for none
    const char* records;  // header, footer, footnote record: M or S
  } const cases[] = {
      {"/", '5', '2', 'A', '2', 'A', '2', "SSSS", 'S', "SSS"},
      {"/", '5', '2', '0', '0', '0', '0', "", '-', "SSS"},
      {"/", '0', '0', 'F', '3', 'F', '3', "SSSS", 'S', "SSS"},
      {"/H", '5', '0', 'A', '0', 'F', '0', "MSMS", '-', "MSS"},
      {"/h", '1', '0', '8', '0', '9', '0', "MSMS", '-', "MSS"},
      {"/H", '5', '0', '0', '0', '5', '0', "MDMD", '-', "MSS"},
      {"/H", '4', '0', '0', '0', '4', '0', "MDMD", '-', "MSS"},  // one header bit: the full section
      {"/F", 'A', '0', '5', '0', 'F', '0', "SMSM", '-', "SMS"},
      {"/F", '2', '0', '0', '0', '2', '0', "DMDM", '-', "SMS"},
      {"/HF", 'F', '0', '0', '0', 'F', '0', "MMMM", '-', "MMS"},
      {"/HF", 'F', '0', '5', '0', 'F', '0', "MMMM", '-', "MMS"},
      {"/*", '0', '2', '0', '0', '0', '2', "", 'M', "SSM"},
      {"/*", '0', '2', '0', '1', '0', '3', "", 'M', "SSM"},
      {"/*", '0', '3', '0', '2', '0', '2', "", 'M', "SSM"},
      {"/*", '5', '2', 'A', '0', 'A', '2', "SSSS", 'M', "SSM"},
      {"/HF*", 'F', '2', '0', '0', 'F', '2', "MMMM", 'M', "MMM"},
      {"/HF*", 'F', '6', 'A', 'A', 'F', 'A', "MMMM", 'M', "MMM"},
  };
  for (const Case& c : cases) {
    const std::string trace = std::string(c.flags) + " model " + c.model_hf + c.model_fn +
                              " second " + c.second_hf + c.second_fn;
    SCOPED_TRACE(trace);
    TempFolder dir;
    const Chapter model = Model(c.model_hf, c.model_fn);
    const Chapter second = MakeChapter("second", c.second_hf, c.second_fn);
    dir.Write("model.CHP", model.Bytes());
    dir.Write("ch2.CHP", second.Bytes());

    // Starts from the second chapter and replaces what the run should change. The seventh byte and
    // the three bytes come from the model whatever the flags are.
    Chapter expected = second;
    expected.seventh = model.seventh;
    expected.three = model.three;
    expected.hf = std::string(1, c.out_hf);
    expected.footnote = std::string(1, c.out_fn);
    expected.blocks.clear();
    static const char* const kTags[] = {"LH", "LF", "RH", "RF"};
    for (int block = 0; c.blocks[block] != '\0'; ++block) {
      const char from = c.blocks[block];
      expected.blocks.push_back(from == 'M'   ? model.blocks[block]
                                : from == 'S' ? second.blocks[block]
                                              : DefaultBlock(kTags[block]));
    }
    expected.footnote_lines = c.footnote_lines == 'M'   ? model.footnote_lines
                              : c.footnote_lines == 'S' ? second.footnote_lines
                                                        : "";
    for (int record = 0; record < 3; ++record) {
      expected.records[record] =
          c.records[record] == 'M' ? model.records[record] : second.records[record];
    }

    const RunResult result = RunIn(dir, "model", "ch2", c.flags);
    EXPECT_EQ(result.code, 0) << result.printed;
    EXPECT_EQ(dir.Read("ch2.CHP"), expected.Bytes());
    EXPECT_EQ(dir.Read("ch2.$HP"), second.Bytes());
    EXPECT_EQ(dir.Read("model.CHP"), model.Bytes());
    // The full list also proves that no "ch2.$$$" stays behind.
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"ch2.$HP", "ch2.CHP", "model.CHP"}));
  }
}

TEST(Transfer, SlashAloneChangesOnlyTheModelsBytesAndTheCaseOfRewrittenDigits) {
  TempFolder dir;
  const Chapter model = Model('5', '2');
  Chapter second = MakeChapter("second", 'a', 'a', "2f");
  second.count = "000a";  // copied as it was read
  // Hexadecimal 000a stands for ten counted lines: these eight, 3 to 10, join the two that go with
  // the default count 0002.
  for (int line = 3; line <= 10; ++line)
    second.counted.push_back("more " + std::to_string(line) + "\r\n");
  dir.Write("model.CHP", model.Bytes());
  dir.Write("ch2.CHP", second.Bytes());

  ASSERT_EQ(RunIn(dir, "model", "ch2", "/").code, 0);
  std::string expected = second.Bytes();
  // "#D 100" seventh "12 L" footnote page: positions 6, 11, 12 and 13.
  expected[6] = 'M';
  // The footnote digit a and the page 2f are turned into numbers and written anew, so their
  // letters come out in upper case.
  expected[11] = 'A';
  expected[13] = 'F';
  // The search string joins the three bytes abc, the digit a and the start of rest. A failed
  // search must end the test, since replace() at npos would throw.
  const std::size_t three = expected.find("abca 0 0");  // the hf digit stays as read
  ASSERT_NE(three, std::string::npos);
  expected.replace(three, 3, "xyz");
  EXPECT_EQ(dir.Read("ch2.CHP"), expected);
}

TEST(Transfer, ClosingTextNamesTheChapterAndItsBackup) {
  TempFolder dir;
  dir.Write("model.CHP", Model('5', '0').Bytes());
  dir.Write("ch2.CHP", MakeChapter("second", '5', '0').Bytes());
  const RunResult result = RunIn(dir, "model", "ch2", "/H");
  EXPECT_EQ(result.code, 0);
  EXPECT_EQ(result.printed, BannerText() + ClosingText((dir / "ch2.CHP"), (dir / "ch2.$HP")));
  // The check above builds its expectation with ClosingText() itself; this one spells the wording
  // out, so a change inside that function is noticed too.
  EXPECT_NE(result.printed.find("  VELTA has created a new " + (dir / "ch2.CHP") +
                                " file as requested.\r\n"),
            std::string::npos);
}

// Counts are four hexadecimal digits read as a signed 16-bit number: 0010 is 16 lines, 8001 is
// -32767 and moves none. 8000 is the exception: it is lowered before it is tested, wraps from
// -32768 to 32767 and so moves 32768 lines.
TEST(Transfer, CountedLinesFollowEachChaptersOwnCount) {
  struct Case {
    const char* model_count;
    int model_lines;
    const char* second_count;
    int second_lines;
  } const cases[] = {
      {"0000", 0, "0003", 3},
      {"0003", 3, "0000", 0},
      {"0010", 16, "000F", 15},
      {"8001", 0, "FFFF", 0},  // negative counts move no line
      {"8000", 32768, "0001", 1},
      {"0002", 2, "8000", 32768},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.model_count) + " " + c.second_count);
    TempFolder dir;
    Chapter model = Model('5', '0');
    Chapter second = MakeChapter("second", '5', '0');
    model.count = c.model_count;
    second.count = c.second_count;
    // None of these lines belongs in the output, but a skip that is one line off shifts all that
    // is read from the model afterwards, and the comparison below then fails.
    model.counted.assign(c.model_lines, "model counted\r\n");
    second.counted.assign(c.second_lines, "second counted\r\n");
    dir.Write("model.CHP", model.Bytes());
    dir.Write("ch2.CHP", second.Bytes());
    Chapter expected = second;
    expected.seventh = model.seventh;
    expected.three = model.three;
    // Blocks 0 and 2 are LH and RH, the header blocks that "/H" takes from the model. Both digits
    // are 5, and (5 & 5) | (5 & A) is 5 again, so expected.hf needs no change.
    expected.blocks[0] = model.blocks[0];
    expected.blocks[2] = model.blocks[2];
    expected.records[0] = model.records[0];
    ASSERT_EQ(RunIn(dir, "model", "ch2", "/H").code, 0);
    EXPECT_EQ(dir.Read("ch2.CHP"), expected.Bytes());
  }
}

// Both words complete to ch.CHP, so one file is read as model and as second chapter. With F and 2
// on both sides, already in upper case, the merge gives back the same bytes.
TEST(Transfer, SameChapterTwiceRewritesItWithItselfAndKeepsABackup) {
  TempFolder dir;
  const Chapter chapter = MakeChapter("only", 'F', '2');
  dir.Write("ch.CHP", chapter.Bytes());
  const RunResult result = RunIn(dir, "ch", "ch.chp", "/HF*");
  ASSERT_EQ(result.code, 0) << result.printed;
  EXPECT_EQ(dir.Read("ch.CHP"), chapter.Bytes());
  EXPECT_EQ(dir.Read("ch.$HP"), chapter.Bytes());
}

TEST(Transfer, AnOlderBackupIsReplacedAndAnOlderTemporaryFileReused) {
  TempFolder dir;
  const Chapter model = Model('5', '0');
  const Chapter second = MakeChapter("second", '5', '0');
  dir.Write("model.CHP", model.Bytes());
  dir.Write("ch2.CHP", second.Bytes());
  dir.Write("ch2.$HP", "an older backup");
  // If this file were written over without being emptied first, the new chapter would end in a run
  // of T.
  dir.Write("ch2.$$$", std::string(100000, 'T'));  // longer than the new chapter
  ASSERT_EQ(RunIn(dir, "model", "ch2", "/").code, 0);
  EXPECT_EQ(dir.Read("ch2.$HP"), second.Bytes());
  std::string expected = second.Bytes();
  expected[6] = 'M';
  expected.replace(expected.find("abc5"), 3, "xyz");
  EXPECT_EQ(dir.Read("ch2.CHP"), expected);
  EXPECT_FALSE(dir.Has("ch2.$$$"));
}

// FindChapter falls back to an entry whose extension differs only in letter case. The output is
// renamed over the name that was found, so no ch2.CHP may appear next to ch2.chp.
TEST(Transfer, AChapterFoundWithALowerCaseExtensionKeepsThatName) {
  TempFolder dir;
  dir.Write("model.chp", Model('5', '0').Bytes());
  dir.Write("ch2.chp", MakeChapter("second", '5', '0').Bytes());
  const RunResult result = RunIn(dir, "model", "ch2", "/H");
  ASSERT_EQ(result.code, 0) << result.printed;
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"ch2.$HP", "ch2.chp", "model.chp"}));
  EXPECT_NE(result.printed.find("new " + (dir / "ch2.chp") + " file"), std::string::npos);
  EXPECT_NE(result.printed.find("backup named " + (dir / "ch2.$HP") + "."), std::string::npos);
}

TEST(Transfer, ANameWithSpacesIsOneWord) {
  TempFolder dir;
  dir.Write("the model.CHP", Model('5', '0').Bytes());
  dir.Write("chapter two.CHP", MakeChapter("second", '5', '0').Bytes());
  ASSERT_EQ(RunIn(dir, "the model", "chapter two", "/H").code, 0);
  EXPECT_TRUE(dir.Has("chapter two.$HP"));
}

TEST(Transfer, TheNewChapterKeepsThePermissionsOfTheOld) {
  // Neither the umask nor an older temporary file with bits of its own may
  // change what the chapter had.
  struct Case {
    mode_t chapter;
    int older_temporary;  // its mode, or -1 for none
  } const cases[] = {{0640, -1}, {0664, -1}, {0644, 0600}, {0600, 0666}};
  // Under 022 a mode passed at creation is not enough: 0664 would become 0644. The mask belongs to
  // the whole process, so the old one is kept and put back after the loop.
  const mode_t umask_before = ::umask(022);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.chapter) + " " + std::to_string(c.older_temporary));
    TempFolder dir;
    dir.Write("model.CHP", Model('5', '0').Bytes());
    dir.Write("ch2.CHP", MakeChapter("second", '5', '0').Bytes());
    ASSERT_EQ(::chmod((dir / "ch2.CHP").c_str(), c.chapter), 0);
    // Opening an existing file for writing leaves its mode alone, so without a further step the
    // chapter would take over 0600 or 0666 from this leftover.
    if (c.older_temporary >= 0) {
      dir.Write("ch2.$$$", "older");
      ASSERT_EQ(::chmod((dir / "ch2.$$$").c_str(), static_cast<mode_t>(c.older_temporary)), 0);
    }
    ASSERT_EQ(RunIn(dir, "model", "ch2", "/H").code, 0);
    struct stat st {};
    ASSERT_EQ(::stat((dir / "ch2.CHP").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, c.chapter);
  }
  ::umask(umask_before);
}

TEST(Transfer, ABackupIsCopiedWhereHardLinksAreNotToBeHad) {
  TempFolder dir;
  const Chapter second = MakeChapter("second", '5', '0');
  dir.Write("model.CHP", Model('5', '0').Bytes());
  dir.Write("ch2.CHP", second.Bytes());
  testing::FaultyFileSystem files;
  // Link() then fails as on a file system without hard links, and FinishTransfer has to make the
  // backup with CopyToBackup before it renames the output.
  files.fault = testing::FaultyFileSystem::Fault::kLinkUnsupported;
  FakeSystem system(files);
  ASSERT_EQ(velta::Run({dir / "model", dir / "ch2", "/H"}, system), 0) << system.console.printed;
  EXPECT_EQ(dir.Read("ch2.$HP"), second.Bytes());
  EXPECT_NE(dir.Read("ch2.CHP"), second.Bytes());
  EXPECT_FALSE(dir.Has("ch2.$$$"));
}

// Without the banner: the text alone, for a reader of --help or a script.
TEST(Transfer, ALoneHelpOrVersionPrintsOnlyItsText) {
  struct Case {
    const char* word;
    std::string printed;
  } const cases[] = {{"--help", HelpText()}, {"--version", VersionText()}};
  for (const Case& c : cases) {
    FakeSystem system;
    // One word is too few for a transfer, so without its special case it would give the usage text
    // and exit code 1.
    EXPECT_EQ(velta::Run({c.word}, system), 0) << c.word;
    EXPECT_EQ(system.console.printed, c.printed) << c.word;
  }
}

}  // namespace
}  // namespace velta
