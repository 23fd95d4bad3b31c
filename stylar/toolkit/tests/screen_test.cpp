#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "toolkit_fixture.h"

namespace stylar {
namespace {

using ScreenTest = ToolkitFixture;

TEST_F(ScreenTest, WriteCentredStartColumn) {
  struct Case {
    int left, right, length, start;
  } cases[] = {
      {1, 80, 25, 28}, {16, 38, 25, 15}, {1, 80, 0, 40}, {11, 71, 10, 36}, {1, 80, 19, 31}};
  for (const Case& c : cases) {
    pc.ClearScreen();
    WriteCentred(s, 3, c.left, c.right, 0x1E, std::string(c.length, 'x'));
    int first = 0;
    for (int col = 1; col <= 80 && !first; ++col)
      if (pc.CharAt(3, col) == 'x') first = col;
    if (c.length == 0) continue;
    EXPECT_EQ(first, c.start) << c.left << ".." << c.right << " len " << c.length;
    EXPECT_EQ(pc.AttrAt(3, c.start), 0x1E);
  }
}

TEST_F(ScreenTest, WriteAtContinuesOnNextLineAndLeavesWritePosition) {
  WriteAt(s, 4, 78, 0x1F, "abcde");
  EXPECT_EQ(pc.TextAt(4, 78, 3), "abc");
  EXPECT_EQ(pc.TextAt(5, 1, 2), "de");
  WriteOn(s, 0x70, "f");
  EXPECT_EQ(pc.CharAt(5, 3), 'f');
  EXPECT_EQ(pc.AttrAt(5, 3), 0x70);
  // Past the last cell of the screen nothing is written and nothing wraps round.
  WriteAt(s, 25, 79, 0x07, "xyz");
  EXPECT_EQ(pc.TextAt(25, 79, 2), "xy");
  EXPECT_EQ(pc.CharAt(1, 1), ' ');
}

TEST_F(ScreenTest, FillAreaClipsAtScreenEdgeAndIgnoresEmptySizes) {
  FillArea(s, 3, 78, 2, 5, 0x30, '#');
  EXPECT_EQ(pc.TextAt(3, 77, 4), " ###");
  EXPECT_EQ(pc.TextAt(4, 1, 3), "   ");  // no wrap onto the next row
  FillArea(s, 10, 10, 0, 5, 0x30, '#');
  FillArea(s, 10, 10, 5, 0, 0x30, '#');
  EXPECT_EQ(pc.RowText(10), std::string(80, ' '));
  SetWritePos(s, 12, 5);
  FillOn(s, 1, 3, 0x1E, '*');
  WriteOn(s, 0x1E, "!");
  EXPECT_EQ(pc.TextAt(12, 5, 4), "***!");
}

TEST_F(ScreenTest, SaveAndRestoreRoundTrip) {
  WriteAt(s, 7, 9, 0x4F, "under");
  std::array<uint8_t, 200> buffer{};
  SaveArea(s, 6, 8, 3, 10, buffer);
  FillArea(s, 6, 8, 3, 10, 0x30, '.');
  RestoreArea(s, 6, 8, 3, 10, buffer);
  EXPECT_EQ(pc.TextAt(7, 8, 7), " under ");
  EXPECT_EQ(pc.AttrAt(7, 9), 0x4F);
  EXPECT_EQ(pc.AttrAt(6, 8), 0x07);
}

TEST_F(ScreenTest, SaveNeverPassesItsBufferOrTheScreen) {
  // 3 x 10 cells need 60 bytes; a 40-byte buffer holds the first 20 cells only.
  FillArea(s, 1, 1, 3, 10, 0x1E, 'a');
  std::vector<uint8_t> storage(42, 0xEE);
  std::span<uint8_t> buffer(storage.data(), 40);
  SaveArea(s, 1, 1, 3, 10, buffer);
  EXPECT_EQ(storage[40], 0xEE);
  FillArea(s, 1, 1, 3, 10, 0x07, 'z');
  RestoreArea(s, 1, 1, 3, 10, buffer);
  EXPECT_EQ(pc.TextAt(1, 1, 10), "aaaaaaaaaa");
  EXPECT_EQ(pc.TextAt(2, 1, 10), "aaaaaaaaaa");
  EXPECT_EQ(pc.TextAt(3, 1, 10), "zzzzzzzzzz");

  // The directory dialog's area reaches past column 80: only screen cells move.
  WriteAt(s, 9, 80, 0x30, "E");
  std::array<uint8_t, 1700> dialog{};
  SaveArea(s, 9, 7, 10, 76, dialog);
  FillArea(s, 9, 7, 10, 76, 0x07, ' ');
  RestoreArea(s, 9, 7, 10, 76, dialog);
  EXPECT_EQ(pc.CharAt(9, 80), 'E');
  EXPECT_EQ(pc.CharAt(10, 1), ' ');
}

TEST_F(ScreenTest, ScrollAreaMovesLinesAndBlanksFreedOnes) {
  for (int row = 6; row <= 9; ++row) WriteAt(s, row, 12, 0x70, std::string(3, char('0' + row)));
  ScrollArea(s, ScrollDirection::kUp, 6, 12, 4, 3, 1, 0x70);
  EXPECT_EQ(Picture(6, 9, 12, 14), "777\n888\n999\n   \n");
  ScrollArea(s, ScrollDirection::kDown, 6, 12, 4, 3, 2, 0x1E);
  EXPECT_EQ(Picture(6, 9, 12, 14), "   \n   \n777\n888\n");
  EXPECT_EQ(pc.AttrAt(6, 12), 0x1E);
  ScrollArea(s, ScrollDirection::kDown, 6, 12, 4, 3, 9, 0x07);
  EXPECT_EQ(Picture(6, 9, 12, 14), "   \n   \n   \n   \n");
}

TEST_F(ScreenTest, HideAndShowCursorKeepTheShapeLines) {
  SetCursorShape(s, 0x4B0C);
  HideCursor(s);
  EXPECT_EQ(pc.CursorShape(), 0x2B0C);
  ShowCursor(s);
  EXPECT_EQ(pc.CursorShape(), 0x0B0C);
}

TEST_F(ScreenTest, ChoosePaletteFollowsDisplayCode) {
  struct Case {
    int code;
    bool before, after;
  } cases[] = {{1, false, true},
               {5, false, true},
               {11, false, true},
               {8, true, false},
               {0, true, false},
               {7, true, false},
               {12, true, false},
               {3, true, true},
               {3, false, false},
               {9, true, true}};
  for (const Case& c : cases) {
    s.MonoScreen = c.before;
    ChoosePalette(s, c.code);
    EXPECT_EQ(s.MonoScreen, c.after) << "code " << c.code;
    EXPECT_EQ(s.palette.WorkAttr, c.after ? 0x70 : 0x1E) << "code " << c.code;
  }
}

TEST_F(ScreenTest, DetectDisplayTakesAttributeUnderCursorWithoutBlink) {
  HeadlessConsole mono(1, 0x0B0C, 0x0B0C);
  mono.PutCell(1, 1, Cell{' ', 0x9E});
  Screen screen(mono);
  EXPECT_EQ(DetectDisplay(screen), 1);
  EXPECT_EQ(screen.text_attr, 0x1E);
  EXPECT_EQ(screen.startup_shape, 0x0B0C);
}

TEST_F(ScreenTest, PollKeyAndFlushKeys) {
  EXPECT_EQ(PollKey(s), kNoKey);
  pc.Extended(kScanDown).Key('a').Keys("bc");
  EXPECT_EQ(PollKey(s), kExtendedKey);  // the scan code goes with it
  EXPECT_EQ(PollKey(s), 'a');
  FlushKeys(s);
  EXPECT_TRUE(pc.ScriptDone());
  ErrorBeep(s);
  EXPECT_EQ(pc.LastToneHertz(), 175);
  EXPECT_EQ(pc.LastToneMillis(), 65);
}

TEST_F(ScreenTest, ReadKeyTellsExtendedKeysApart) {
  pc.Key('K').Extended(kScanLeft);
  Key plain = ReadKey(s);
  Key left = ReadKey(s);
  EXPECT_FALSE(plain.extended);
  EXPECT_TRUE(left.extended);
  EXPECT_EQ(plain.value, left.value);  // 'K' is kScanLeft's value
}

TEST_F(ScreenTest, ConsoleWritesWrapAndScrollInsideWindow) {
  s.text_attr = 0x70;
  SetConsoleWindow(s, 6, 12, 7, 15);
  ClearWindow(s);
  ConsoleWrite(s, "abcdefgh");  // fills both lines; the position wraps to line 2 after a scroll
  EXPECT_EQ(Picture(6, 7, 11, 16), " efgh \n      \n");
  EXPECT_EQ(OutputCol(s), 1);
  EXPECT_EQ(OutputRow(s), 2);
  SetOutputPos(s, 1, 2);
  ConsoleWrite(s, "Z\r\nY");
  EXPECT_EQ(Picture(6, 7, 12, 15), "eZgh\nY   \n");
  EXPECT_EQ(pc.AttrAt(7, 12), 0x70);
  EXPECT_EQ(pc.AttrAt(6, 11), 0x07);
  SetOutputPos(s, 1, 9);  // outside the window: ignored
  EXPECT_EQ(OutputCol(s), 2);
  ConsoleWrite(s, "\a");
  EXPECT_EQ(pc.Bells(), 1);
}

}  // namespace
}  // namespace stylar
