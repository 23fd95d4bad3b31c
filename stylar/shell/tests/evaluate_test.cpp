/*
 * Runs evaluations on a headless PC, from the choice of a document to the report or alert, and
 * looks at the screens shown on the way. Choose puts the shell in the state of a chosen, opened
 * file; Evaluate scans it into engine_.counts and shows its report, or an alert if the sample will
 * not do. Boxes are gone when Evaluate returns, so the tests find them in the screens that
 * RecordingConsole kept. ReportTest leaves out the scan: it sets the figures itself and calls
 * ShowEvaluation.
 */
#include "shell/evaluate.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "shell/evaluation_report.h"
#include "suite_test/temp_folder.h"
#include "support/fakes.h"
#include "support/repeat.h"
#include "toolkit/toolkit.h"

namespace stylar {
namespace {

// A headless PC that also keeps the screen as it stood at every key read, so
// that a box waiting for its key can be looked at after it has closed.
class RecordingConsole : public HeadlessConsole {
 public:
  using HeadlessConsole::HeadlessConsole;
  // Dumps before it hands over to the base class, so the screen kept is the one on which the
  // program waits, not the one after the key took effect.
  KeyByte ReadKeyByte() override {
    screens.push_back(ScreenDump());
    return HeadlessConsole::ReadKeyByte();
  }
  std::vector<std::string> screens;
};

// Rows count from 1 and start 81 characters apart, so row 13 starts at 972.
std::string Row(const std::string& dump, int row) {
  return dump.substr(static_cast<std::size_t>(row - 1) * 81, 80);
}

class EvaluateTest : public ::testing::Test {
 protected:
  // The console and the palette get the same display number, so that the attributes the tests
  // expect belong to the display in use.
  explicit EvaluateTest(int display = 8) : pc_(display), shell_(pc_, files_) {
    ChoosePalette(shell_.screen, display);
    // Something under the boxes, to see that it comes back.
    FillArea(shell_.screen, 1, 1, 25, 80, 0x1E, '.');
  }
  // Leaves SampleFile open, as FileSelected promises: the flag is the result of Reset. A second
  // call with the same name writes that file anew.
  void Choose(const std::string& name, const std::string& contents) {
    const std::string path = scratch_.Write(name, contents);
    shell_.SelectedPath = path;
    shell_.SelectedName = name;
    shell_.SampleFile.Assign(path);
    shell_.FileSelected = shell_.SampleFile.Reset();
  }

  // The first recorded screen whose row 13 holds `text`, or "".
  std::string ScreenWith(const std::string& text) const {
    // Looks at one row so that the same words elsewhere on the screen do not count. The empty
    // result cannot be taken for a screen, as a dump holds 25 rows.
    for (const std::string& screen : pc_.screens) {
      if (Row(screen, 13).find(text) != std::string::npos) return screen;
    }
    return "";
  }

  // The order of declaration matters: shell_ is built from pc_ and files_, and dir_ from scratch_,
  // so these must come first.
  RecordingConsole pc_;
  FaultyFileSystem files_;
  ShellState shell_;
  EngineState engine_;
  suite_test::TempFolder scratch_;
  const std::string dir_ = scratch_.Path();
};

// 25 sentences of 5 words make 125 words, so the 100 word sample ends within the text, after 20
// sentences.
const std::string kSimpleProse = Repeat("we see the cat go. ", 25);

TEST_F(EvaluateTest, WithoutADocumentShowsTheAlertAndRestoresTheRows) {
  const std::string before = pc_.ScreenDump();
  Evaluate(shell_, engine_, EvaluationKind::ReadingEase);
  ASSERT_EQ(pc_.screens.size(), 1u);
  EXPECT_NE(Row(pc_.screens[0], 13).find("File not selected!"), std::string::npos);
  EXPECT_EQ(pc_.ScreenDump(), before);
  EXPECT_EQ(pc_.Bells(), 1);
}

TEST_F(EvaluateTest, ReportsTheSampleAndLeavesTheReportOnScreen) {
  Choose("doc.txt", kSimpleProse);
  Evaluate(shell_, engine_, EvaluationKind::ReadingEase);
  EXPECT_EQ(engine_.counts.Words, 100);
  EXPECT_EQ(engine_.counts.Sentences, 20);
  EXPECT_EQ(engine_.counts.Syllables, 110);
  ASSERT_EQ(pc_.screens.size(), 1u);  // the report waiting for its Esc
  EXPECT_EQ(Row(pc_.screens[0], 2).substr(51, 14), " ESC=CONTINUE ");

  // The title line is 51 cells wide, columns 29 to 79: 34 characters of text and 17 blanks. The
  // file name, up to column 35, has a colour of its own.
  EXPECT_EQ(pc_.TextAt(6, 29, 51), "doc.txt Rudolf Flesch Reading Ease" + std::string(17, ' '));
  EXPECT_EQ(pc_.AttrAt(6, 29), 0x1E);
  EXPECT_EQ(pc_.AttrAt(6, 36), 0x1F);
  EXPECT_EQ(pc_.TextAt(7, 29, 51), "Very Easy...Comic Book Level" + std::string(23, ' '));
  // Score 92: 47 full blocks from column 15.
  EXPECT_EQ(pc_.TextAt(10, 15, 48), std::string(47, '\xDB') + " ");
  EXPECT_EQ(pc_.TextAt(10, 2, 13), std::string(13, ' '));
  EXPECT_EQ(pc_.TextAt(14, 7, 65),
            "   The 100 word sample contained 20 sentences and 110 syllables, ");
  EXPECT_EQ(pc_.AttrAt(14, 7), 0x1B);
  EXPECT_EQ(pc_.TextAt(2, 52, 14), " ESC=QUIT     ");
  // The notice's rows came back around the report.
  for (int row : {11, 12, 13}) EXPECT_EQ(pc_.TextAt(row, 1, 80), std::string(80, '.')) << row;
  EXPECT_EQ(pc_.TextAt(16, 1, 4), "....");
}

// Both evaluations use one choice. After the first sample just 25 words would be left, so the
// second can report only if it reads from the start again.
TEST_F(EvaluateTest, HumanInterestAndNegativityReports) {
  Choose("doc.txt", kSimpleProse);
  Evaluate(shell_, engine_, EvaluationKind::HumanInterest);
  EXPECT_EQ(pc_.TextAt(6, 29, 36), "doc.txt Rudolf Flesch Human Interest");
  EXPECT_EQ(pc_.TextAt(7, 29, 27), "Dramatic...Soap Opera Level");
  EXPECT_EQ(pc_.TextAt(14, 7, 53), "  The 100 word sample contained 19 personal words and");
  Evaluate(shell_, engine_, EvaluationKind::Negativity);
  EXPECT_EQ(pc_.TextAt(6, 29, 30), "doc.txt Approximate Negativity");
  EXPECT_EQ(pc_.TextAt(7, 29, 25), "Affirmative...Optimistic ");
}

TEST_F(EvaluateTest, EachFailureGivesItsAlert) {
  std::string binary;
  // 251 is prime and does not divide 7919, so each run of 251 bytes holds the values 0 to 250
  // once, in a fixed scrambled order: 0, 138, 25 and so on.
  for (int i = 0; i < 5000; ++i) binary += static_cast<char>((i * 7919) % 251);
  // The "no line end" text has 60 words, also under 100, yet the alert expected is the one about
  // punctuation. "short" ends in a period and gets the alert about length.
  const struct {
    const char* what;
    std::string contents;
    const char* message;
  } cases[] = {
      {"empty", "", "File sampleless than 100 words!  Cannot Evaluate."},
      {"short", "Only a few words here.", "File sampleless than 100 words!  Cannot Evaluate."},
      {"no line end",
       Repeat("no end ", 30),
       "No Punctuation or not an ASCII file suitable for evaluation!"},
      {"endless line",
       Repeat("word ", 100000),
       "No Punctuation or not an ASCII file suitable for evaluation!"},
      {"binary", binary, "No Punctuation or not an ASCII file suitable for evaluation!"},
      {"dashes",
       Repeat("-", 200) + "\r\n",
       "No Punctuation or not an ASCII file suitable for evaluation!"},
  };
  for (const auto& c : cases) {
    // Several cases share a message, so a screen left from the case before could pass for this
    // one's.
    pc_.screens.clear();
    Choose("bad.txt", c.contents);
    const std::string before = pc_.ScreenDump();
    Evaluate(shell_, engine_, EvaluationKind::ReadingEase);
    EXPECT_NE(ScreenWith(c.message), "") << c.what;
    EXPECT_EQ(pc_.ScreenDump(), before) << c.what;
  }
}

// The key is queued before the scan starts. The first read therefore happens under the notice,
// which gives the first screen, and the alert gives a later one.
TEST_F(EvaluateTest, EscDuringTheScanEndsItShort) {
  Choose("doc.txt", kSimpleProse);
  pc_.Key(kKeyEsc);
  Evaluate(shell_, engine_, EvaluationKind::ReadingEase);
  ASSERT_GE(pc_.screens.size(), 2u);
  // The notice blinks while the scan polls the key.
  const std::string notice = Row(pc_.screens[0], 13);
  const std::size_t at = notice.find("Please wait while evaluating doc.txt");
  ASSERT_NE(at, std::string::npos);
  EXPECT_NE(ScreenWith("File sampleless than 100 words!  Cannot Evaluate."), "");
  EXPECT_EQ(engine_.counts.Words, 0);
}

TEST_F(EvaluateTest, TheNoticeIsDrawnBlinking) {
  Choose("doc.txt", kSimpleProse);
  bool seen = false;
  pc_.Check([&] {
    const std::string row = pc_.RowText(13);
    const std::size_t at = row.find("Please wait while evaluating doc.txt");
    ASSERT_NE(at, std::string::npos);
    // Bit 7 of a text attribute is the blink bit. The offset in the row counts from 0 and columns
    // from 1, hence the + 1.
    EXPECT_EQ(pc_.AttrAt(13, static_cast<int>(at) + 1), 0x3F + 0x80);
    seen = true;
  });
  Evaluate(shell_, engine_, EvaluationKind::ReadingEase);
  // Without this the test would pass even if the callback had never run.
  EXPECT_TRUE(seen);
}

TEST_F(EvaluateTest, ADocumentGoneSinceItWasChosenShowsItsMessage) {
  Choose("gone.txt", kSimpleProse);
  std::filesystem::remove(dir_ + "/gone.txt");
  const std::string before = pc_.ScreenDump();
  Evaluate(shell_, engine_, EvaluationKind::ReadingEase);
  EXPECT_NE(ScreenWith("gone.txt"), "");
  // The notice names the file too, so the check above could match it; this one shows that the
  // match was the error message and that no scan began.
  EXPECT_EQ(ScreenWith("Please wait"), "");
  EXPECT_EQ(pc_.ScreenDump(), before);
  EXPECT_TRUE(shell_.FileSelected);  // the choice is the shell's
}

// Unlike a removed document, this path still exists, so the failure comes from opening it. There
// is one box, no notice and no count.
TEST_F(EvaluateTest, ADocumentThatCannotBeOpenedShowsItsMessage) {
  // A directory under the chosen name cannot be opened as a text file.
  Choose("doc.txt", kSimpleProse);
  std::filesystem::remove(dir_ + "/doc.txt");
  std::filesystem::create_directory(dir_ + "/doc.txt");
  Evaluate(shell_, engine_, EvaluationKind::ReadingEase);
  EXPECT_EQ(ScreenWith("Please wait"), "");
  EXPECT_EQ(pc_.screens.size(), 1u);
  EXPECT_EQ(engine_.counts.Words, 0);
}

// One 0x1A, the DOS end-of-text mark, is passed over, and the sample reaches 100 words. Two in a
// row end the text, which leaves the 5 words before them.
TEST_F(EvaluateTest, ALoneCtrlZInTheFileIsSkipped) {
  Choose("doc.txt", "we see the cat go. \x1a" + kSimpleProse);
  Evaluate(shell_, engine_, EvaluationKind::ReadingEase);
  EXPECT_EQ(engine_.counts.Words, 100);
  Choose("doc.txt", "we see the cat go. \x1a\x1a" + kSimpleProse);
  Evaluate(shell_, engine_, EvaluationKind::ReadingEase);
  EXPECT_EQ(engine_.counts.Words, 5);
  EXPECT_NE(ScreenWith("File sampleless than 100 words!"), "");
}

// Evaluate is not called here, so the name that the report prints is set by hand, in two parts.
class ReportTest : public EvaluateTest {
 protected:
  explicit ReportTest(int display = 8) : EvaluateTest(display) {
    shell_.PathName = "doc";
    shell_.PathExt = ".txt";
  }
  void Score(int score) {
    engine_.figures.EaseScore = static_cast<int16_t>(score);
    engine_.figures.EaseRating = "Easy";
    engine_.figures.EaseCategory = "Comic Book Level";
  }
};

// The bar has score / 2 + 1 cells, rounded down: 1 for scores 0 and 1, 46 for 90 and 51 for 100.
// The blank behind it shows that it is no longer than that.
TEST_F(ReportTest, TheBarRunsFromTheZeroOfTheScale) {
  const struct { int score, cells; } cases[] = {{0, 1}, {1, 1}, {2, 2}, {90, 46}, {100, 51}};
  for (const auto& c : cases) {
    Score(c.score);
    ShowEvaluation(shell_, engine_, EvaluationKind::ReadingEase);
    EXPECT_EQ(pc_.TextAt(10, 15, c.cells), std::string(c.cells, '\xDB')) << c.score;
    EXPECT_EQ(pc_.CharAt(10, 15 + c.cells), ' ') << c.score;
  }
}

TEST_F(ReportTest, WaitsForEscBeepingAtOtherKeysAndOpensHelpOnF1) {
  Score(90);
  bool help_seen = false;
  pc_.Extended(kScanF1).Check([&] {
    help_seen = pc_.ScreenDump().find("Readability is determined by") != std::string::npos;
    EXPECT_EQ(pc_.Tones(), 0);
  });
  // The first Esc closes the help and the last one the report. ';' is among the wrong keys because
  // its code, 0x3B, is also the scan code of F1: without the zero byte of an extended key it must
  // beep, not open the help.
  pc_.Key(kKeyEsc).Key('x').Extended(kScanDown).Key(kKeyEnter).Key(';').Key(kKeyEsc);
  ShowEvaluation(shell_, engine_, EvaluationKind::ReadingEase);
  EXPECT_TRUE(help_seen);
  EXPECT_EQ(pc_.Tones(), 5);  // after the help, and for x, Down, Enter and ";"
  EXPECT_TRUE(pc_.ScriptDone());
  EXPECT_EQ(pc_.Overruns(), 0);
  EXPECT_EQ(pc_.TextAt(2, 52, 14), " ESC=QUIT     ");
}

// The title keeps its 29 characters and the name is cut to the 22 that remain of 51, extension
// included. Column 80 keeps its dot, so nothing runs over the edge.
TEST_F(ReportTest, ALongNameGivesWayToTheTitle) {
  shell_.PathName = "a-rather-long-chapter-name-of-the-draft";
  shell_.PathExt = ".txt";
  Score(50);
  ShowEvaluation(shell_, engine_, EvaluationKind::HumanInterest);
  const std::string title = " Rudolf Flesch Human Interest";
  EXPECT_EQ(pc_.TextAt(6, 29, 51),
            Text("a-rather-long-chapter-").substr(0, 51 - title.size()) + title);
  EXPECT_EQ(pc_.CharAt(6, 80), '.');
}

class MonoReportTest : public ReportTest {
 protected:
  MonoReportTest() : ReportTest(1) {}
};

// A score of 20 gives 20 / 2 + 1 = 11 cells.
TEST_F(MonoReportTest, TheBarIsAMediumShade) {
  Score(20);
  ShowEvaluation(shell_, engine_, EvaluationKind::ReadingEase);
  EXPECT_EQ(pc_.TextAt(10, 15, 11), std::string(11, '\xB2'));
  EXPECT_EQ(pc_.AttrAt(10, 15), 0x70);
}

}  // namespace
}  // namespace stylar
