/*
 * Runs the screen layer, the keys and the console on a headless PC: the tests act through s_ and
 * read cells, cursor, bells and tones back through pc_. The fixture is built anew for each test
 * with the colour palette loaded, so cells a test has not written are expected blank in 07h. Keys
 * are queued on pc_ before the call that reads them.
 */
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
  // The start may lie left of the range: 16, 38 and 25 characters give 28 / 2 + 1 = 15, since the
  // text is two columns wider than the range and spreads out on both sides.
  for (const Case& c : cases) {
    pc_.ClearScreen();
    WriteCentred(s_, 3, c.left, c.right, 0x1E, std::string(c.length, 'x'));
    int first = 0;
    for (int col = 1; col <= 80 && !first; ++col)
      if (pc_.CharAt(3, col) == 'x') first = col;
    // An empty text leaves no x to find, so there is no column to compare.
    if (c.length == 0) continue;
    EXPECT_EQ(first, c.start) << c.left << ".." << c.right << " len " << c.length;
    EXPECT_EQ(pc_.AttrAt(3, c.start), 0x1E);
  }
}

TEST_F(ScreenTest, WriteAtContinuesOnNextLineAndLeavesWritePosition) {
  // Columns 78 to 80 take three letters, the other two go to columns 1 and 2 of row 5, and the
  // write position ends at column 3.
  WriteAt(s_, 4, 78, 0x1F, "abcde");
  EXPECT_EQ(pc_.TextAt(4, 78, 3), "abc");
  EXPECT_EQ(pc_.TextAt(5, 1, 2), "de");
  WriteOn(s_, 0x70, "f");
  EXPECT_EQ(pc_.CharAt(5, 3), 'f');
  EXPECT_EQ(pc_.AttrAt(5, 3), 0x70);
  // Past the last cell of the screen nothing is written and nothing wraps round.
  WriteAt(s_, 25, 79, 0x07, "xyz");
  EXPECT_EQ(pc_.TextAt(25, 79, 2), "xy");
  EXPECT_EQ(pc_.CharAt(1, 1), ' ');
}

TEST_F(ScreenTest, FillAreaClipsAtScreenEdgeAndIgnoresEmptySizes) {
  // Columns 78 to 82 are asked for; 81 and 82 must be dropped.
  FillArea(s_, 3, 78, 2, 5, 0x30, '#');
  EXPECT_EQ(pc_.TextAt(3, 77, 4), " ###");
  EXPECT_EQ(pc_.TextAt(4, 1, 3), "   ");  // no wrap onto the next row
  FillArea(s_, 10, 10, 0, 5, 0x30, '#');
  FillArea(s_, 10, 10, 5, 0, 0x30, '#');
  EXPECT_EQ(pc_.RowText(10), std::string(80, ' '));
  // The fill covers columns 5 to 7, so the write position is column 8.
  SetWritePos(s_, 12, 5);
  FillOn(s_, 1, 3, 0x1E, '*');
  WriteOn(s_, 0x1E, "!");
  EXPECT_EQ(pc_.TextAt(12, 5, 4), "***!");
}

TEST_F(ScreenTest, SaveAndRestoreRoundTrip) {
  WriteAt(s_, 7, 9, 0x4F, "under");
  std::array<uint8_t, 200> buffer{};
  // The rectangle starts a row above and a column left of the text, so untouched cells make the
  // round trip too.
  SaveArea(s_, 6, 8, 3, 10, buffer);
  FillArea(s_, 6, 8, 3, 10, 0x30, '.');
  RestoreArea(s_, 6, 8, 3, 10, buffer);
  EXPECT_EQ(pc_.TextAt(7, 8, 7), " under ");
  EXPECT_EQ(pc_.AttrAt(7, 9), 0x4F);
  EXPECT_EQ(pc_.AttrAt(6, 8), 0x07);
}

TEST_F(ScreenTest, SaveNeverPassesItsBufferOrTheScreen) {
  // 3 x 10 cells need 60 bytes; a 40-byte buffer holds the first 20 cells only.
  FillArea(s_, 1, 1, 3, 10, 0x1E, 'a');
  // The two bytes behind the 40-byte span are a guard: EEh must survive the save.
  std::vector<uint8_t> storage(42, 0xEE);
  std::span<uint8_t> buffer(storage.data(), 40);
  SaveArea(s_, 1, 1, 3, 10, buffer);
  EXPECT_EQ(storage[40], 0xEE);
  FillArea(s_, 1, 1, 3, 10, 0x07, 'z');
  RestoreArea(s_, 1, 1, 3, 10, buffer);
  EXPECT_EQ(pc_.TextAt(1, 1, 10), "aaaaaaaaaa");
  EXPECT_EQ(pc_.TextAt(2, 1, 10), "aaaaaaaaaa");
  EXPECT_EQ(pc_.TextAt(3, 1, 10), "zzzzzzzzzz");

  // The directory dialog's area reaches past column 80: only screen cells move.
  WriteAt(s_, 9, 80, 0x30, "E");
  // 76 columns from column 7 reach column 82. The 10 x 76 cells need 1520 bytes, so here the
  // screen's edge is the limit and not the buffer.
  std::array<uint8_t, 1700> dialog{};
  SaveArea(s_, 9, 7, 10, 76, dialog);
  FillArea(s_, 9, 7, 10, 76, 0x07, ' ');
  RestoreArea(s_, 9, 7, 10, 76, dialog);
  EXPECT_EQ(pc_.CharAt(9, 80), 'E');
  EXPECT_EQ(pc_.CharAt(10, 1), ' ');
}

TEST_F(ScreenTest, ScrollAreaMovesLinesAndBlanksFreedOnes) {
  // Each row is filled with its own digit, so the picture shows where a line came from.
  for (int row = 6; row <= 9; ++row) WriteAt(s_, row, 12, 0x70, std::string(3, char('0' + row)));
  ScrollArea(s_, ScrollDirection::kUp, 6, 12, 4, 3, 1, 0x70);
  EXPECT_EQ(Picture(6, 9, 12, 14), "777\n888\n999\n   \n");
  // Down by two moves 777 and 888 from rows 6 and 7 to rows 8 and 9; 999 and the blank line are
  // overwritten.
  ScrollArea(s_, ScrollDirection::kDown, 6, 12, 4, 3, 2, 0x1E);
  EXPECT_EQ(Picture(6, 9, 12, 14), "   \n   \n777\n888\n");
  EXPECT_EQ(pc_.AttrAt(6, 12), 0x1E);
  // Nine lines are cut to the height of four, which blanks the rectangle.
  ScrollArea(s_, ScrollDirection::kDown, 6, 12, 4, 3, 9, 0x07);
  EXPECT_EQ(Picture(6, 9, 12, 14), "   \n   \n   \n   \n");
}

TEST_F(ScreenTest, HideAndShowCursorKeepTheShapeLines) {
  // Bit 14 is set in this shape. Hiding replaces it with bit 13 and showing clears both, so the
  // cursor ends at 0B0Ch and not at the shape it started with.
  SetCursorShape(s_, 0x4B0C);
  HideCursor(s_);
  EXPECT_EQ(pc_.CursorShape(), 0x2B0C);
  ShowCursor(s_);
  EXPECT_EQ(pc_.CursorShape(), 0x0B0C);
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
  // Where a code decides the result, MonoScreen is preset to the opposite, so a code that did
  // nothing would fail. Codes 3 and 9 must keep the preset value.
  for (const Case& c : cases) {
    s_.MonoScreen = c.before;
    ChoosePalette(s_, c.code);
    EXPECT_EQ(s_.MonoScreen, c.after) << "code " << c.code;
    EXPECT_EQ(s_.palette.WorkAttr, c.after ? 0x70 : 0x1E) << "code " << c.code;
  }
}

TEST_F(ScreenTest, DetectDisplayTakesAttributeUnderCursorWithoutBlink) {
  HeadlessConsole mono(1, 0x0B0C, 0x0B0C);
  // 9Eh is 1Eh with the blink bit, 80h, set. The test counts on a new machine's cursor standing at
  // (1, 1).
  mono.PutCell(1, 1, Cell{' ', 0x9E});
  Screen screen(mono);
  EXPECT_EQ(DetectDisplay(screen), 1);
  EXPECT_EQ(screen.text_attr, 0x1E);
  EXPECT_EQ(screen.startup_shape, 0x0B0C);
}

TEST_F(ScreenTest, PollKeyAndFlushKeys) {
  EXPECT_EQ(PollKey(s_), kNoKey);
  // The down key queues two bytes. The second poll sees the letter a only if the first one took
  // both.
  pc_.Extended(kScanDown).Key('a').Keys("bc");
  EXPECT_EQ(PollKey(s_), kExtendedKey);  // the scan code goes with it
  EXPECT_EQ(PollKey(s_), 'a');
  FlushKeys(s_);
  EXPECT_TRUE(pc_.ScriptDone());
  ErrorBeep(s_);
  EXPECT_EQ(pc_.LastToneHertz(), 175);
  EXPECT_EQ(pc_.LastToneMillis(), 65);
}

TEST_F(ScreenTest, ReadKeyTellsExtendedKeysApart) {
  pc_.Key('K').Extended(kScanLeft);
  Key plain = ReadKey(s_);
  Key left = ReadKey(s_);
  EXPECT_FALSE(plain.extended);
  EXPECT_TRUE(left.extended);
  EXPECT_EQ(plain.value, left.value);  // 'K' is kScanLeft's value
}

TEST_F(ScreenTest, ConsoleWritesWrapAndScrollInsideWindow) {
  s_.text_attr = 0x70;
  SetConsoleWindow(s_, 6, 12, 7, 15);
  ClearWindow(s_);
  ConsoleWrite(s_, "abcdefgh");  // fills both lines; the position wraps to line 2 after a scroll
  // The d wraps to row 7; the h fills the last cell, and the scroll moves efgh up to row 6.
  EXPECT_EQ(Picture(6, 7, 11, 16), " efgh \n      \n");
  EXPECT_EQ(OutputCol(s_), 1);
  EXPECT_EQ(OutputRow(s_), 2);
  SetOutputPos(s_, 1, 2);
  // Z replaces the f at cell (6, 13). The line feed then moves from row 6 to row 7 without a
  // scroll, as row 6 is not the window's last.
  ConsoleWrite(s_, "Z\r\nY");
  EXPECT_EQ(Picture(6, 7, 12, 15), "eZgh\nY   \n");
  EXPECT_EQ(pc_.AttrAt(7, 12), 0x70);
  EXPECT_EQ(pc_.AttrAt(6, 11), 0x07);
  SetOutputPos(s_, 1, 9);  // outside the window: ignored
  // Column 2 is where the Y left the position.
  EXPECT_EQ(OutputCol(s_), 2);
  ConsoleWrite(s_, "\a");
  EXPECT_EQ(pc_.Bells(), 1);
}

}  // namespace
}  // namespace stylar
