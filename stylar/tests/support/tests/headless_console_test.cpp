/*
 * Drives the console as a program under test would: each case queues steps, reads keys or polls,
 * then looks at the counters, the screen or the cursor. Several cases depend on when a queued step
 * runs, which is at the next ReadKeyByte or KeyWaiting and not when it is queued. The death tests
 * cover the two ways of reading without end.
 */
#include "support/headless_console.h"

#include <gtest/gtest.h>

namespace stylar {
namespace {

TEST(HeadlessConsole, GivesScriptBytesInOrderThenEsc) {
  HeadlessConsole pc;
  pc.Keys("a").Key(kKeyEnter).Extended(kScanF1);
  // Extended accounts for two of these bytes; the last two reads find the script empty, which
  // gives the two overruns.
  const uint8_t expected[] = {'a', kKeyEnter, kExtendedKey, kScanF1, kKeyEsc, kKeyEsc};
  for (uint8_t byte : expected) EXPECT_EQ(pc.ReadKeyByte().byte, byte);
  EXPECT_EQ(pc.Overruns(), 2);
  EXPECT_TRUE(pc.ScriptDone());
}

TEST(HeadlessConsole, KeyWaitingFollowsTheScript) {
  HeadlessConsole pc;
  EXPECT_FALSE(pc.KeyWaiting());
  pc.Key('x');
  EXPECT_TRUE(pc.KeyWaiting());
  pc.ReadKeyByte();
  EXPECT_FALSE(pc.KeyWaiting());
}

TEST(HeadlessConsole, ChecksRunWhenTheProgramAsksForTheNextKey) {
  HeadlessConsole pc;
  std::string seen;
  // The check captures `seen` and `pc` by reference, so both must outlive the reads that run it.
  pc.Key('1').Check([&] { seen = pc.TextAt(3, 5, 2); }).Key('2');
  pc.ReadKeyByte();
  pc.PutCell(3, 5, {'o', 0x1E});
  pc.PutCell(3, 6, {'k', 0x1E});
  // Reading '1' stopped before the check, so the cells written since then are still unseen; the
  // next read runs it first.
  EXPECT_EQ(seen, "");
  EXPECT_EQ(pc.ReadKeyByte().byte, '2');
  EXPECT_EQ(seen, "ok");
}

TEST(HeadlessConsole, KeysTypedWhileTheTerminalIsTooSmallWaitInOrder) {
  HeadlessConsole pc;
  bool small_checked = false;
  // One column short of 80 is already too small.
  pc.Key('a').Resize(25, 79).Keys("bc").Check([&] {
    small_checked = true;
    EXPECT_TRUE(pc.TooSmall());
  });
  pc.Resize(25, 80).Key('d');
  EXPECT_EQ(pc.ReadKeyByte().byte, 'a');
  EXPECT_FALSE(small_checked);
  // This one read does all the work: it shrinks the terminal, holds 'b' and 'c', runs the check,
  // enlarges the terminal and then returns the first held key.
  EXPECT_EQ(pc.ReadKeyByte().byte, 'b');  // held until the terminal was large enough
  EXPECT_TRUE(small_checked);
  EXPECT_FALSE(pc.TooSmall());
  EXPECT_TRUE(pc.KeyWaiting());
  EXPECT_EQ(pc.ReadKeyByte().byte, 'c');
  EXPECT_EQ(pc.ReadKeyByte().byte, 'd');
  EXPECT_TRUE(pc.ScriptDone());
  EXPECT_EQ(pc.Overruns(), 0);

  HeadlessConsole small;
  small.Resize(24, 80).Key('x');
  EXPECT_FALSE(small.KeyWaiting());
  // The key has left the script but is still held, so the script does not count as done.
  EXPECT_FALSE(small.ScriptDone());
}

// A held key is read as it was typed: a character with its bytes, any other
// key with none, whatever was read before it.
TEST(HeadlessConsole, KeysHeldWhileTheTerminalIsTooSmallKeepTheirCharacters) {
  HeadlessConsole pc;
  pc.Typed("\xC3\xA9").Resize(24, 80).Typed("\xC2\xA3").Key('x').Resize(25, 80);
  const KeyByte e_acute = pc.ReadKeyByte();
  EXPECT_EQ(e_acute.byte, 0x82);
  EXPECT_EQ(e_acute.typed, "\xC3\xA9");
  const KeyByte pound = pc.ReadKeyByte();
  EXPECT_EQ(pound.byte, 0x9C);
  EXPECT_EQ(pound.typed, "\xC2\xA3");
  const KeyByte x = pc.ReadKeyByte();
  EXPECT_EQ(x.byte, 'x');
  EXPECT_EQ(x.typed, "");
  EXPECT_TRUE(pc.ScriptDone());
}

// The keys typed before the end are read; then every read says the input has
// ended, and nothing waits.
TEST(HeadlessConsole, AfterTheEndOfTheInputEveryReadSaysSo) {
  HeadlessConsole pc;
  pc.Key('a').EndInput().Key('b');
  // The poll stops at 'a' and does not reach the end of the input behind it.
  EXPECT_TRUE(pc.KeyWaiting());
  const KeyByte a = pc.ReadKeyByte();
  EXPECT_EQ(a.byte, 'a');
  EXPECT_FALSE(a.ended);
  // This poll reaches the end, which also drops the 'b' queued after it.
  EXPECT_FALSE(pc.KeyWaiting());
  for (int i = 0; i < 3; ++i) {
    const KeyByte end = pc.ReadKeyByte();
    EXPECT_TRUE(end.ended);
    EXPECT_EQ(end.byte, kKeyEsc);
  }
  EXPECT_EQ(pc.ReadsAfterEnd(), 3);
  EXPECT_EQ(pc.Overruns(), 0);
}

TEST(HeadlessConsole, ScreenReadBackDropsWritesOffTheScreen) {
  HeadlessConsole pc;
  pc.PutCell(0, 1, {'x', 0x70});
  pc.PutCell(25, 81, {'x', 0x70});
  pc.PutCell(25, 80, {'z', 0x4F});
  EXPECT_EQ(pc.RowText(25), std::string(79, ' ') + "z");
  EXPECT_EQ(pc.AttrAt(25, 80), 0x4F);
  // A read off the screen gives a default cell.
  EXPECT_EQ(pc.GetCell(26, 1), Cell{});
  // Each of the 25 rows is 80 characters and a line break.
  EXPECT_EQ(pc.ScreenDump().size(), 25u * 81u);
}

TEST(HeadlessConsole, CountsTonesAndBellsApart) {
  HeadlessConsole pc;
  pc.Tone(175, 65);
  pc.Bell();
  pc.Bell();
  EXPECT_EQ(pc.Tones(), 1);
  EXPECT_EQ(pc.Bells(), 2);
  EXPECT_EQ(pc.LastToneHertz(), 175);
  EXPECT_EQ(pc.LastToneMillis(), 65);
}

TEST(HeadlessConsole, CursorShapesAndPlace) {
  HeadlessConsole pc(1, 0x0B0C, 0x0B0C);
  EXPECT_EQ(pc.DisplayCode(), 1);
  EXPECT_EQ(pc.CursorShape(), 0x0B0C);
  pc.SetCursorShape(0x0B0C | kCursorHiddenBit);
  EXPECT_TRUE(pc.CursorHidden());
  pc.PlaceCursor(21, 1);
  EXPECT_EQ(pc.CursorRow(), 21);
  EXPECT_EQ(pc.CursorCol(), 1);
}

TEST(HeadlessConsoleDeathTest, AbortsAProgramThatKeepsReadingPastItsScript) {
  // The statement runs in a child process, so the abort ends only that one, and its message on
  // standard error is matched against the text.
  EXPECT_DEATH(
      {
        HeadlessConsole pc;
        for (;;) pc.ReadKeyByte();
      },
      "past the end of its script");
  EXPECT_DEATH(
      {
        HeadlessConsole pc;
        pc.EndInput();
        for (;;) pc.ReadKeyByte();
      },
      "after its input ended");
}

}  // namespace
}  // namespace stylar
