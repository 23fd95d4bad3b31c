/*
 * Checks frames, shadows and message boxes cell by cell on a headless PC. ShowAlert and AskChoice
 * remove their box before they return, so its geometry is checked in a callback queued in the key
 * script, which has to run while the box is up; the script must therefore be complete before the
 * call. Screen dumps taken before and after show that the covered characters came back. ShowNotice
 * leaves its box standing, so it is checked after the call.
 */
#include <gtest/gtest.h>

#include "toolkit_fixture.h"

namespace stylar {
namespace {

using WindowsTest = ToolkitFixture;

TEST_F(WindowsTest, FramesOfEveryHeight) {
  // Height 1 and width 1 are both below the minimum of 2, so the screen must stay blank.
  DrawFrame(s_, 2, 2, 1, 6, 0x1F, SingleFrame);
  DrawFrame(s_, 2, 10, 4, 1, 0x1F, SingleFrame);
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(pc_.RowText(row), std::string(80, ' '));

  // The smallest height: a top and a bottom line with no sides between them.
  DrawFrame(s_, 2, 2, 2, 5, 0x1F, SingleFrame);
  DrawFrame(s_, 5, 2, 4, 5, 0x30, DoubleFrame);
  EXPECT_EQ(Picture(2, 8, 2, 6),
            "\xDA\xC4\xC4\xC4\xBF\n"
            "\xC0\xC4\xC4\xC4\xD9\n"
            "     \n"
            "\xC9\xCD\xCD\xCD\xBB\n"
            "\xBA   \xBA\n"
            "\xBA   \xBA\n"
            "\xC8\xCD\xCD\xCD\xBC\n");
  EXPECT_EQ(pc_.AttrAt(8, 6), 0x30);
  EXPECT_EQ(pc_.AttrAt(6, 3), 0x07);  // the interior is not touched
}

TEST_F(WindowsTest, ShadowDarkensFootprintAndBlacksOutFullBlocks) {
  FillArea(s_, 1, 1, 25, 80, 0x77, 'x');
  // A full block where the shadow's bottom-right corner will fall.
  WriteAt(s_, 5, 9, 0x70, "\xDB");
  // The box covers rows 2 to 4, columns 3 to 7. Shifted, it covers rows 3 to 5, columns 5 to 9,
  // and the cells still under the box must keep 77h.
  DrawShadow(s_, 2, 3, 3, 5, ShadowSide::kRight);
  // Right of the box: columns 8 and 9 of rows 3 to 5; below it: row 5, columns 5 to 9.
  for (int row = 1; row <= 6; ++row)
    for (int col = 1; col <= 11; ++col) {
      bool side = row >= 3 && row <= 5 && (col == 8 || col == 9);
      bool bottom = row == 5 && col >= 5 && col <= 9;
      uint8_t expected = side || bottom ? 0x08 : 0x77;
      if (row == 5 && col == 9) expected = 0x00;
      EXPECT_EQ(pc_.AttrAt(row, col), expected) << row << "," << col;
    }
  EXPECT_EQ(pc_.CharAt(5, 9), 0xDB);
  EXPECT_EQ(pc_.CharAt(4, 8), 'x');

  s_.MonoScreen = true;
  // The box covers rows 10 and 11, columns 10 to 13. Its shadow falls on rows 11 and 12, columns 8
  // to 11, so cell (12, 12) stays as it was.
  DrawShadow(s_, 10, 10, 2, 4, ShadowSide::kLeft);
  EXPECT_EQ(pc_.AttrAt(11, 9), 0x07);
  EXPECT_EQ(pc_.AttrAt(12, 8), 0x07);
  EXPECT_EQ(pc_.AttrAt(12, 11), 0x07);
  EXPECT_EQ(pc_.AttrAt(12, 12), 0x77);
}

TEST_F(WindowsTest, AlertWithShortMessageKeepsMinimumWidth) {
  // Dots all over the screen make a covered character that is not restored show up in the dump.
  FillArea(s_, 1, 1, 25, 80, 0x1E, '.');
  std::string before = pc_.ScreenDump();
  pc_.Check([&] {
       // 30 columns from column 25, rows 11 to 15.
       EXPECT_EQ(pc_.CharAt(11, 25), 0xC9);
       EXPECT_EQ(pc_.CharAt(11, 54), 0xBB);
       EXPECT_EQ(pc_.CharAt(11, 24), '.');
       // The frame leaves 28 columns inside; the 5 letters leave 23 blanks, 12 before and 11
       // after, so the text starts at column 26 + 12 = 38.
       EXPECT_EQ(pc_.TextAt(13, 26, 28), std::string(12, ' ') + "Short" + std::string(11, ' '));
       EXPECT_EQ(pc_.AttrAt(13, 38), 0x4F);
       // The prompt stands on the bottom frame line.
       EXPECT_EQ(pc_.TextAt(15, 26, 28), "\xCD \x10 Press Esc to continue \x11 ");
       EXPECT_EQ(pc_.AttrAt(15, 27), 0x40);
       EXPECT_EQ(pc_.AttrAt(16, 27), 0x08);  // shadow
     })
      .Key('x')
      .Extended(kScanF1)
      .Key(kKeyEsc);
  ShowAlert(s_, alert_buffer_, 11, 0x40, 0x4F, DoubleFrame, "Short", true);
  EXPECT_EQ(pc_.Bells(), 1);
  EXPECT_EQ(pc_.Tones(), 0);  // every key here was waiting when the box opened
  EXPECT_EQ(pc_.ScreenDump(), before);
  // This cell lay in the shadow with 08h, so the saved area has to include the shadow and its
  // attributes.
  EXPECT_EQ(pc_.AttrAt(16, 27), 0x1E);
}

TEST_F(WindowsTest, AlertDiscardsKeysTypedBeforeIt) {
  pc_.Keys("abc");
  // Each letter would beep if it reached the wait for Esc, so no tones means they were discarded
  // first. The script holds no Esc: the box closes because ReadKey gives Esc once the keyboard has
  // gone.
  ShowAlert(s_, alert_buffer_, 11, 0x40, 0x4F, DoubleFrame, "Busy", true);
  EXPECT_EQ(pc_.Tones(), 0);
}

TEST_F(WindowsTest, AlertClampsRowAndCutsMessage) {
  std::string longest(90, 'm');
  pc_.Check([&] {
    // Cut to 70: 76 columns wide, column 40 - 38 = 2; the row clamped to 17.
    EXPECT_EQ(pc_.CharAt(17, 2), 0xC9);
    EXPECT_EQ(pc_.CharAt(17, 77), 0xBB);
    EXPECT_EQ(pc_.TextAt(19, 4, 72), " " + std::string(70, 'm') + " ");
  });
  ShowAlert(s_, alert_buffer_, 30, 0x40, 0x4F, DoubleFrame, longest, true);
}

// A question of the tests, in frame attribute 30h and text 3Fh, double framed.
Choice Question(int row, int count, uint8_t key1, uint8_t key2, uint8_t key3,
                const std::string& message, bool shadowed) {
  // if_input_ends keeps its default, Esc.
  Choice choice;
  choice.row = row;
  choice.frame_attr = 0x30;
  choice.text_attr = 0x3F;
  choice.count = count;
  choice.key1 = key1;
  choice.key2 = key2;
  choice.key3 = key3;
  choice.set = DoubleFrame;
  choice.message = message;
  choice.shadowed = shadowed;
  return choice;
}

TEST_F(WindowsTest, QuitQuestionGeometry) {
  // 27 characters and 6 columns around them make the width of 33; the text starts three columns
  // in, at 24 + 3 = 27.
  const std::string question = "Do you want to quit Stylar?";
  pc_.Check([&] {
    // 33 columns from column 24, rows 8 to 14.
    EXPECT_EQ(pc_.CharAt(8, 24), 0xC9);
    EXPECT_EQ(pc_.CharAt(8, 56), 0xBB);
    EXPECT_EQ(pc_.CharAt(14, 24), 0xC8);
    EXPECT_EQ(pc_.TextAt(10, 27, 27), question);
    EXPECT_EQ(pc_.TextAt(12, 37, 7), "[Y]/[N]");
    // Only the two letters, at columns 38 and 42, take the text attribute; the brackets keep that
    // of the frame.
    EXPECT_EQ(pc_.AttrAt(12, 37), 0x30);
    EXPECT_EQ(pc_.AttrAt(12, 38), 0x3F);
    EXPECT_EQ(pc_.AttrAt(12, 39), 0x30);
    EXPECT_EQ(pc_.AttrAt(12, 42), 0x3F);
    EXPECT_EQ(pc_.AttrAt(12, 43), 0x30);
  });
  pc_.Key('y');
  std::string before = pc_.ScreenDump();
  // The keys are given and typed in lower case, yet the answer is the upper-case letter.
  EXPECT_EQ(AskChoice(s_, alert_buffer_, Question(8, 2, 'y', 'n', 0, question, true)), 'Y');
  EXPECT_EQ(pc_.ScreenDump(), before);
}

TEST_F(WindowsTest, AskChoiceAnswers) {
  struct Case {
    std::vector<uint8_t> keys;
    uint8_t answer;
    int beeps;
  } cases[] = {
      {{'y'}, 'Y', 0},
      {{'N'}, 'N', 0},
      {{kKeyEsc}, kKeyEsc, 0},
      {{'q', kExtendedKey, kScanDown, kNoKey, 'n'}, 'N', 3},  // no third key with two keys
  };
  // In the last case q, the down key and the kNoKey byte beep once each, three in all, before n
  // answers. The down key is two bytes but one key.
  for (const Case& c : cases) {
    // A machine for each case keeps tones and unread keys from carrying over.
    HeadlessConsole machine;
    Screen screen(machine);
    for (uint8_t key : c.keys) machine.Key(key);
    std::array<uint8_t, 2250> buffer{};
    EXPECT_EQ(AskChoice(screen, buffer, Question(8, 2, 'Y', 'N', 'Q', "Go?", true)), c.answer);
    EXPECT_EQ(machine.Tones(), c.beeps);
  }
}

TEST_F(WindowsTest, AskChoiceWithThreeKeys) {
  // Message of 20: width 26, column 40 - 10 - 3 = 27, base 27 + 26 - 13 = 40.
  pc_.Check([&] {
       // The keys stand four rows below the box's top line, 5 + 4 = 9, just as 8 + 4 = 12 in the
       // quit question.
       EXPECT_EQ(pc_.TextAt(9, 34, 11), "[A]/[B]/[C]");
       EXPECT_EQ(pc_.AttrAt(9, 35), 0x3F);
       EXPECT_EQ(pc_.AttrAt(9, 39), 0x3F);
       EXPECT_EQ(pc_.AttrAt(9, 43), 0x3F);
       EXPECT_EQ(pc_.AttrAt(9, 42), 0x30);
     })
      .Key('c');
  // A count of 7, beyond the 2 or 3 that Choice names, is expected to act as three keys.
  EXPECT_EQ(
      AskChoice(s_, alert_buffer_, Question(5, 7, 'a', 'b', 'c', std::string(20, 'q'), false)),
      'C');
}

TEST_F(WindowsTest, NoticeStaysAndReturnsAtOnce) {
  // Adding 80h sets the blink bit: 3Fh becomes BFh, which must reach the cells unchanged.
  ShowNotice(s_, 11, 0x30, 0x3F + 0x80, "Please Wait...Finding Files", SingleFrame, true);
  // 27 characters: column 40 - 13 - 3 = 24, width 33.
  EXPECT_EQ(pc_.CharAt(11, 24), 0xDA);
  // Five rows from 11 end at row 15, and 33 columns from 24 end at column 56.
  EXPECT_EQ(pc_.CharAt(15, 56), 0xD9);
  EXPECT_EQ(pc_.TextAt(13, 27, 27), "Please Wait...Finding Files");
  EXPECT_EQ(pc_.AttrAt(13, 27), 0xBF);
  EXPECT_EQ(pc_.KeysRead(), 0);
}

}  // namespace
}  // namespace stylar
