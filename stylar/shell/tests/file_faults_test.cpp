// What the file system can do to the shell that a real disk cannot be made
// to do on cue: a read that fails in the middle of a document, a file gone
// between the list and the choice, the current directory removed, a search
// that fails after some names. Each failure shows its DOS message and the
// program goes on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine_state.h"
#include "pull_down_fixture.h"
#include "shell/change_directory.h"
#include "shell/evaluate.h"
#include "shell/select_file.h"
#include "shell/view_file.h"
#include "support/working_directory.h"
#include "toolkit/toolkit.h"

namespace stylar {
namespace {

const std::string kReadError = "Drive Disk Read Error!";
const std::string kShortSample = "File sampleless than 100 words!  Cannot Evaluate.";
const std::string kInvalidPath = "Invalid Path!";

std::string Prose() {
  std::string prose;
  for (int i = 0; i < 30; ++i) prose += "The cat sat on the mat. ";
  return prose;
}

class FileFaultsTest : public PullDownFixture {
 protected:
  ~FileFaultsTest() override { EXPECT_EQ(pc.Overruns(), 0); }

  // A box the program shows next: its middle row is kept, then Esc closes it.
  void AnswerBox() {
    pc.Check([this] { boxes.push_back(pc.RowText(13)); }).Key(kKeyEsc);
  }
  // The boxes shown so far held these messages, in this order.
  void ExpectBoxes(const std::vector<std::string>& messages) {
    ASSERT_EQ(boxes.size(), messages.size());
    for (std::size_t i = 0; i < messages.size(); ++i)
      EXPECT_NE(boxes[i].find(messages[i]), std::string::npos) << boxes[i];
    boxes.clear();
  }
  // SELECT FILE with Enter on the first name the list shows.
  void ChooseFirst() {
    pc.Key(kKeyEnter);
    SelectFile(shell);
  }

  EngineState engine;
  std::vector<std::string> boxes;
};

TEST_F(FileFaultsTest, AReadErrorInTheMiddleOfASampleThenTheShortSampleAlert) {
  dir.Write("doc.txt", Prose());
  ChooseFirst();
  ASSERT_TRUE(shell.FileSelected);
  files.read_fails_after = 200;
  AnswerBox();
  AnswerBox();
  Evaluate(shell, engine, EvaluationKind::ReadingEase);
  ExpectBoxes({kReadError, kShortSample});
  EXPECT_GT(engine.counts.Words, 0);
  EXPECT_LT(engine.counts.Words, 100);
  EXPECT_TRUE(pc.ScriptDone());
}

TEST_F(FileFaultsTest, AReadErrorInTheViewerEndsTheDisplay) {
  dir.Write("doc.txt", Prose());
  ChooseFirst();
  FillArea(shell.screen, 5, 1, 17, 80, 0x1E, '.');
  const std::string before = pc.ScreenDump();
  files.read_fails_after = 100;
  AnswerBox();
  ViewFile(shell);
  ExpectBoxes({kReadError});
  // No wait for Esc after the message: the work area is back at once.
  EXPECT_TRUE(pc.ScriptDone());
  EXPECT_EQ(pc.TextAt(6, 1, 80), before.substr(5 * 81, 80));
}

TEST_F(FileFaultsTest, AFileGoneBetweenTheListAndTheChoiceLeavesNoChoice) {
  dir.Write("a-first.txt", Prose());
  const std::string second = dir.Write("b-second.txt", Prose());
  ChooseFirst();
  ASSERT_TRUE(shell.FileSelected);
  // Listed, since the directory still held it when searched; gone when opened.
  files.vanished.insert(second);
  pc.Check([&] { EXPECT_EQ(pc.TextAt(6, 27, 12), "b-second.txt"); }).Extended(kScanRight);
  pc.Key(kKeyEnter);
  AnswerBox();
  SelectFile(shell);
  ExpectBoxes({"File b-second.txt Not Found!"});
  EXPECT_FALSE(shell.FileSelected);
  EXPECT_FALSE(shell.SampleFile.IsOpen());
  AnswerBox();
  Evaluate(shell, engine, EvaluationKind::ReadingEase);
  ExpectBoxes({"File not selected!"});
}

TEST_F(FileFaultsTest, ACurrentDirectoryRemovedMeanwhile) {
  const std::string gone = dir.MakeDir("gone");
  const std::string other = dir.MakeDir("other");
  dir.Write("gone/doc.txt", Prose());
  ASSERT_EQ(PosixFileSystem().ChangeDir(gone), kDosOk);
  RefreshDir(shell);
  ChooseFirst();
  ASSERT_TRUE(shell.FileSelected);
  files.removed_dir = gone;

  AnswerBox();
  SelectFile(shell);
  ExpectBoxes({kInvalidPath});
  AnswerBox();
  Evaluate(shell, engine, EvaluationKind::ReadingEase);
  ExpectBoxes({kInvalidPath});
  EXPECT_TRUE(shell.FileSelected) << "the choice is the shell's";

  // Enter on the field as shown: the directory cannot be changed to, nor
  // can it be left for a previous one; it stays, named as before.
  pc.Key(kKeyEnter);
  AnswerBox();
  ChangeDirectory(shell);
  ExpectBoxes({kInvalidPath});
  EXPECT_EQ(shell.CurrentDir, gone + "/");

  // Another directory is reached as usual.
  pc.Extended(kScanCtrlEnd).Keys(other).Key(kKeyEnter);
  ChangeDirectory(shell);
  ExpectBoxes({});
  EXPECT_EQ(shell.CurrentDir, other + "/");
  EXPECT_EQ(WorkingDirectory(), other);
}

TEST_F(FileFaultsTest, ASearchThatFailsAfterSomeNamesListsThem) {
  for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt", "e.txt"}) dir.Write(name, "x");
  files.search_fails_after = 2;
  AnswerBox();
  std::string listed;
  pc.Check([&] { listed = pc.RowText(6); }).Key(kKeyEnter);
  SelectFile(shell);
  ExpectBoxes({kReadError});
  // Two names of the five, whichever the directory gave first, sorted.
  const std::size_t first = listed.find(".txt");
  ASSERT_NE(first, std::string::npos) << listed;
  EXPECT_NE(listed.find(".txt", first + 1), std::string::npos) << listed;
  EXPECT_EQ(listed.find(".txt", listed.find(".txt", first + 1) + 1), std::string::npos) << listed;
  EXPECT_TRUE(shell.FileSelected);
}

}  // namespace
}  // namespace stylar
