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
  f.pc.Resize(24, 79).Extended(kScanRight).Extended(kScanRight);
  f.pc.Check([&] {
    EXPECT_EQ(HighlightedEntry(f.pc), 0) << "a key was acted on while the terminal was small";
  });
  f.pc.Resize(25, 80).Check([&] { EXPECT_EQ(HighlightedEntry(f.pc), 2); }).Key(kKeyEnter);
  SelectFile(f.shell);
  EXPECT_EQ(f.shell.SelectedName, "F002.TXT");
  EXPECT_TRUE(f.pc.ScriptDone());
}

TEST_F(StylarRunTest, TheCursorIsNotShownWhileTheTerminalIsTooSmall) {
  pc.Resize(24, 79).Key(kKeyEnter).Check([&] {
    EXPECT_FALSE(pc.CursorShown());
    EXPECT_EQ(pc.TextAt(4, 28, 25), "A Writing Style Evaluator") << "Enter was acted on";
  });
  pc.Resize(25, 80).Check([&] { EXPECT_EQ(pc.TextAt(2, 7, 14), " FILE OPTIONS "); });
  // In the directory dialog the editor shows the cursor, except while small.
  pc.Key(kKeyEnter).Key(kKeyEnter).Check([&] { EXPECT_TRUE(pc.CursorShown()); });
  pc.Resize(20, 100).Check([&] {
    EXPECT_FALSE(pc.CursorHidden());
    EXPECT_FALSE(pc.CursorShown());
  });
  pc.Resize(30, 120).Check([&] { EXPECT_TRUE(pc.CursorShown()); });
  pc.Key(kKeyEsc).Key(kKeyEsc);
  Quit();
  EXPECT_EQ(RunScreen(pc, PosixFileSystem()), 0);
  EXPECT_TRUE(pc.ScriptDone());
  EXPECT_EQ(pc.Overruns(), 0);
}

}  // namespace
}  // namespace stylar
