// A terminal smaller than the screen: keys typed wait, in order, until it is
// large enough again, and the cursor is not shown meanwhile.
#include <gtest/gtest.h>

#include "select_fixture.h"
#include "shell/select_file.h"
#include "stylar_run_fixture.h"

namespace stylar {
namespace {

constexpr uint8_t kHighlight = 0x0B;

// The index of the highlighted entry of the first list line, -1 for none.
int HighlightedEntry(const HeadlessConsole& pc) {
  for (int i = 0; i < 4; ++i)
    if (pc.AttrAt(6, 12 + 15 * i) == kHighlight) return i;
  return -1;
}

TEST(TooSmall, KeysInTheFileListWaitUntilTheTerminalIsLargeEnough) {
  SelectFixture f;
  f.WriteNumbered(8);
  f.pc_.Resize(24, 79).Extended(kScanRight).Extended(kScanRight);
  f.pc_.Check([&] {
    EXPECT_EQ(HighlightedEntry(f.pc_), 0) << "a key was acted on while the terminal was small";
  });
  f.pc_.Resize(25, 80).Check([&] { EXPECT_EQ(HighlightedEntry(f.pc_), 2); }).Key(kKeyEnter);
  SelectFile(f.shell_);
  EXPECT_EQ(f.shell_.SelectedName, "F002.TXT");
  EXPECT_TRUE(f.pc_.ScriptDone());
}

TEST_F(StylarRunTest, TheCursorIsNotShownWhileTheTerminalIsTooSmall) {
  pc_.Resize(24, 79).Key(kKeyEnter).Check([&] {
    EXPECT_FALSE(pc_.CursorShown());
    EXPECT_EQ(pc_.TextAt(4, 28, 25), "A Writing Style Evaluator") << "Enter was acted on";
  });
  pc_.Resize(25, 80).Check([&] { EXPECT_EQ(pc_.TextAt(2, 7, 14), " FILE OPTIONS "); });
  // In the directory dialog the editor shows the cursor, except while small.
  pc_.Key(kKeyEnter).Key(kKeyEnter).Check([&] { EXPECT_TRUE(pc_.CursorShown()); });
  pc_.Resize(20, 100).Check([&] {
    EXPECT_FALSE(pc_.CursorHidden());
    EXPECT_FALSE(pc_.CursorShown());
  });
  pc_.Resize(30, 120).Check([&] { EXPECT_TRUE(pc_.CursorShown()); });
  pc_.Key(kKeyEsc).Key(kKeyEsc);
  Quit();
  EXPECT_EQ(RunScreen(pc_, PosixFileSystem()), 0);
  EXPECT_TRUE(pc_.ScriptDone());
  EXPECT_EQ(pc_.Overruns(), 0);
}

}  // namespace
}  // namespace stylar
