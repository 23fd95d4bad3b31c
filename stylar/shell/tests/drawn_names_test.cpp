// Names in UTF-8 wherever the screen shows them: the file list, the status
// line, the viewer's title, the notice and the report, and the messages. Each
// is drawn decoded and cut by characters; the file is opened by its bytes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/engine_state.h"
#include "shell/evaluate.h"
#include "shell/screens.h"
#include "shell/select_file.h"
#include "shell/shell_state.h"
#include "support/fakes.h"
// After the shell state, which it uses.
#include "select_fixture.h"
#include "shell/view_file.h"
#include "suite_test/temp_folder.h"
#include "toolkit/toolkit.h"

namespace stylar {
namespace {

const std::string kResume = "r\xC3\xA9sum\xC3\xA9.txt";  // résumé.txt
const std::string kResumeDrawn = "r\x82sum\x82.txt";
const std::string kNihon = "\xE6\x97\xA5\xE6\x9C\xAC.txt";  // 日本.txt
const std::string kNihonDrawn = "\xFE\xFE.txt";

std::string Prose() {
  std::string prose;
  for (int i = 0; i < 25; ++i) prose += "We don\xE2\x80\x99t see the cat. ";
  return prose;
}

TEST(DrawnNames, TheListDrawsNamesDecodedCutByCharactersAndOpensTheirBytes) {
  SelectFixture f;
  f.Write("caf\xE9.txt");  // Latin-1: not UTF-8, drawn as its bytes
  f.Write("r\xC3\xA9sum\xC3\xA9-f\xC3\xA9vrier.txt");
  f.Write(kResume);
  f.Write(kNihon);
  // Ten characters in 22 bytes: whole in its slot.
  f.Write("\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x81\xAE\xE6\x96\x87\xE6\x9B\xB8.txt");
  f.pc_.Check([&] {
    EXPECT_EQ(f.pc_.TextAt(6, 12, 15), "caf\xE9.txt       ");
    EXPECT_EQ(f.pc_.TextAt(6, 27, 15), "r\x82sum\x82-f\x82vrie\xAF ");
    EXPECT_EQ(f.pc_.TextAt(6, 42, 15), kResumeDrawn + "     ");
    EXPECT_EQ(f.pc_.TextAt(6, 57, 14), kNihonDrawn + "        ");
    EXPECT_EQ(f.pc_.TextAt(7, 12, 15), std::string(6, '\xFE') + ".txt     ");
  });
  f.pc_.Extended(kScanRight).Extended(kScanRight).Extended(kScanRight).Key(kKeyEnter);
  SelectFile(f.shell_);
  ASSERT_TRUE(f.shell_.FileSelected);
  EXPECT_EQ(f.shell_.SelectedPath, f.dir_ + "/" + kNihon);
  EXPECT_EQ(f.shell_.SelectedName, kNihon);
  EXPECT_EQ(f.shell_.SampleFile.ReadChar(), 'S');
  const std::string status = "Current File : " + f.dir_ + "/" + kNihonDrawn;
  EXPECT_EQ(f.pc_.TextAt(24, 7, static_cast<int>(status.size()) + 1), status + " ");
}

// A scripted PC that keeps the screen as the program's next poll of the
// keyboard finds it (an evaluation's notice, while the scan runs).
class PollWatchingConsole : public ScriptedConsole {
 public:
  bool KeyWaiting() override {
    if (watching) {
      at_poll = ScreenDump();
      watching = false;
    }
    return ScriptedConsole::KeyWaiting();
  }
  bool watching = false;
  std::string at_poll;
};

class DrawnNamesTest : public ::testing::Test {
 protected:
  DrawnNamesTest() : shell_(pc_, files_) {
    ChoosePalette(shell_.screen, 8);
    path_ = scratch_.Write(kResume, Prose());
    shell_.SelectedPath = path_;
    shell_.SelectedName = kResume;
    shell_.SampleFile.Assign(path_);
    shell_.FileSelected = shell_.SampleFile.Reset();
  }
  std::string Dump() const { return pc_.ScreenDump(); }
  bool Shows(const std::string& text) const { return Dump().find(text) != std::string::npos; }

  PollWatchingConsole pc_;
  FaultyFileSystem files_;
  ShellState shell_;
  EngineState engine_;
  // The status line and the viewer's title show its path, which must fit.
  suite_test::TempFolder scratch_{suite_test::TempFolder::Mode::kStayHere,
                                  suite_test::TempFolder::Base::kShortPath};
  std::string path_;
};

TEST_F(DrawnNamesTest, TheStatusLineTheViewerAndTheReport) {
  ShowStatusLine(shell_);
  EXPECT_EQ(pc_.TextAt(24, 7, 15 + static_cast<int>(path_.size()) - 2),
            "Current File : " + scratch_.Path() + "/" + kResumeDrawn);

  pc_.Check([&] {
       const std::string title = "Evaluation Sample of " + scratch_.Path() + "/" + kResumeDrawn;
       EXPECT_EQ(pc_.TextAt(5, 3, static_cast<int>(title.size())), title);
       EXPECT_EQ(pc_.TextAt(6, 3, 26), "We don't see the cat. We d");
     })
      .Key(kKeyEsc);
  ViewFile(shell_);

  pc_.watching = true;
  pc_.Key(kKeyEsc);
  Evaluate(shell_, engine_, EvaluationKind::Negativity);
  EXPECT_NE(pc_.at_poll.find("Please wait while evaluating " + kResumeDrawn), std::string::npos);
  EXPECT_EQ(pc_.TextAt(6, 29, 33), kResumeDrawn + " Approximate Negativity");
  EXPECT_TRUE(pc_.ScriptDone());
}

TEST_F(DrawnNamesTest, TheMessagesNameTheFileDecoded) {
  std::filesystem::remove(path_);
  pc_.Check([&] { EXPECT_TRUE(Shows("File " + kResumeDrawn + " Not Found!")) << Dump(); })
      .Key(kKeyEsc);
  Evaluate(shell_, engine_, EvaluationKind::ReadingEase);
  EXPECT_TRUE(pc_.ScriptDone());
}

}  // namespace
}  // namespace stylar
