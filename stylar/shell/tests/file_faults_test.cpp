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
  ~FileFaultsTest() override { EXPECT_EQ(pc_.Overruns(), 0); }

  // A box the program shows next: its middle row is kept, then Esc closes it.
  void AnswerBox() {
    pc_.Check([this] { boxes_.push_back(pc_.RowText(13)); }).Key(kKeyEsc);
  }
  // The boxes shown so far held these messages, in this order.
  void ExpectBoxes(const std::vector<std::string>& messages) {
    ASSERT_EQ(boxes_.size(), messages.size());
    for (std::size_t i = 0; i < messages.size(); ++i)
      EXPECT_NE(boxes_[i].find(messages[i]), std::string::npos) << boxes_[i];
    boxes_.clear();
  }
  // SELECT FILE with Enter on the first name the list shows.
  void ChooseFirst() {
    pc_.Key(kKeyEnter);
    SelectFile(shell_);
  }

  EngineState engine_;
  std::vector<std::string> boxes_;
};

TEST_F(FileFaultsTest, AReadErrorInTheMiddleOfASampleThenTheShortSampleAlert) {
  dir_.Write("doc.txt", Prose());
  ChooseFirst();
  ASSERT_TRUE(shell_.FileSelected);
  files_.read_fails_after = 200;
  AnswerBox();
  AnswerBox();
  Evaluate(shell_, engine_, EvaluationKind::ReadingEase);
  ExpectBoxes({kReadError, kShortSample});
  EXPECT_GT(engine_.counts.Words, 0);
  EXPECT_LT(engine_.counts.Words, 100);
  EXPECT_TRUE(pc_.ScriptDone());
}

TEST_F(FileFaultsTest, AReadErrorInTheViewerEndsTheDisplay) {
  dir_.Write("doc.txt", Prose());
  ChooseFirst();
  FillArea(shell_.screen, 5, 1, 17, 80, 0x1E, '.');
  const std::string before = pc_.ScreenDump();
  files_.read_fails_after = 100;
  AnswerBox();
  ViewFile(shell_);
  ExpectBoxes({kReadError});
  // No wait for Esc after the message: the work area is back at once.
  EXPECT_TRUE(pc_.ScriptDone());
  EXPECT_EQ(pc_.TextAt(6, 1, 80), before.substr(5 * 81, 80));
}

TEST_F(FileFaultsTest, AFileGoneBetweenTheListAndTheChoiceLeavesNoChoice) {
  dir_.Write("a-first.txt", Prose());
  const std::string second = dir_.Write("b-second.txt", Prose());
  ChooseFirst();
  ASSERT_TRUE(shell_.FileSelected);
  // Listed, since the directory still held it when searched; gone when opened.
  files_.vanished.insert(second);
  pc_.Check([&] { EXPECT_EQ(pc_.TextAt(6, 27, 12), "b-second.txt"); }).Extended(kScanRight);
  pc_.Key(kKeyEnter);
  AnswerBox();
  SelectFile(shell_);
  ExpectBoxes({"File b-second.txt Not Found!"});
  EXPECT_FALSE(shell_.FileSelected);
  EXPECT_FALSE(shell_.SampleFile.IsOpen());
  AnswerBox();
  Evaluate(shell_, engine_, EvaluationKind::ReadingEase);
  ExpectBoxes({"File not selected!"});
}

TEST_F(FileFaultsTest, ACurrentDirectoryRemovedMeanwhile) {
  const std::string gone = dir_.MakeDir("gone");
  const std::string other = dir_.MakeDir("other");
  dir_.Write("gone/doc.txt", Prose());
  ASSERT_EQ(PosixFileSystem().ChangeDir(gone), kDosOk);
  RefreshDir(shell_);
  ChooseFirst();
  ASSERT_TRUE(shell_.FileSelected);
  files_.removed_dir = gone;

  AnswerBox();
  SelectFile(shell_);
  ExpectBoxes({kInvalidPath});
  AnswerBox();
  Evaluate(shell_, engine_, EvaluationKind::ReadingEase);
  ExpectBoxes({kInvalidPath});
  EXPECT_TRUE(shell_.FileSelected) << "the choice is the shell's";

  // Enter on the field as shown: the directory cannot be changed to, nor
  // can it be left for a previous one; it stays, named as before.
  pc_.Key(kKeyEnter);
  AnswerBox();
  ChangeDirectory(shell_);
  ExpectBoxes({kInvalidPath});
  EXPECT_EQ(shell_.CurrentDir, gone + "/");

  // Another directory is reached as usual.
  pc_.Extended(kScanCtrlEnd).Keys(other).Key(kKeyEnter);
  ChangeDirectory(shell_);
  ExpectBoxes({});
  EXPECT_EQ(shell_.CurrentDir, other + "/");
  EXPECT_EQ(WorkingDirectory(), other);
}

TEST_F(FileFaultsTest, ASearchThatFailsAfterSomeNamesListsThem) {
  for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt", "e.txt"}) dir_.Write(name, "x");
  files_.search_fails_after = 2;
  AnswerBox();
  std::string listed;
  pc_.Check([&] { listed = pc_.RowText(6); }).Key(kKeyEnter);
  SelectFile(shell_);
  ExpectBoxes({kReadError});
  // Two names of the five, whichever the directory gave first, sorted.
  const std::size_t first = listed.find(".txt");
  ASSERT_NE(first, std::string::npos) << listed;
  EXPECT_NE(listed.find(".txt", first + 1), std::string::npos) << listed;
  EXPECT_EQ(listed.find(".txt", listed.find(".txt", first + 1) + 1), std::string::npos) << listed;
  EXPECT_TRUE(shell_.FileSelected);
}

}  // namespace
}  // namespace stylar
