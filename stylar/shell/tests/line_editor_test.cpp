/*
 * Runs the line editor on a headless console with a scripted set of keys, then compares the edited
 * text, the cursor, the beeps and the field on the screen. The script has to be complete before
 * EditLine is called, and must end in Esc or Enter, which end the editing. Checks placed between
 * keys see the field as the keys before them left it. The same editor is tried on plain text and
 * on text that carries the original bytes of each character.
 */
#include "shell/line_editor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/fakes.h"
#include "toolkit/toolkit.h"

namespace stylar {
namespace {

// The field covers columns 11 to 70 of row 14.
constexpr int kRow = 14, kCol = 11, kWidth = 60;
// Fills the cells of the field that hold no text while it is being edited.
const char kShade = '\xB0';
// A byte above the printable ones, which the editor does not take.
constexpr uint8_t kHighByte = 200;

// A key of the script: a plain byte, or an extended key's scan code.
struct K {
  uint8_t value;
  // Needed because values overlap: 'K' is 0x4B, which is also the scan code of Left. The default
  // lets a table row write {'Z'} for a plain key.
  bool extended = false;
};
K Ext(uint8_t scan) { return K{scan, true}; }

struct EditCase {
  const char* name;
  std::string start;
  std::vector<K> keys;  // Esc is added at the end
  std::string text;
  // Offset of the cursor from the first cell, counted from 0. It can be 60, one past the last
  // cell, when editing starts with a full field.
  int pos;
  int beeps;
};

TEST(LineEditorTest, KeyTable) {
  const std::string full(60, 'a'), nearly(59, 'a');
  // Editing starts with the cursor after the text. With 60 characters it stands at 60, so Z
  // replaces the last one, beeps and leaves it there; with 59 it stands at 59, and Z fills the
  // last cell silently in the first instance but still counts one beep. Right stops at 2 in "abc",
  // whereas End goes on to 3.
  const EditCase cases[] = {
      {"full path, last cell replaced", full, {{'Z'}}, nearly + "Z", 60, 1},
      {"59 characters, last cell appended", nearly, {{'Z'}}, nearly + "Z", 59, 1},
      {"full path, End then type", full, {Ext(kScanEnd), {'Q'}}, nearly + "Q", 60, 1},
      {"insert in the middle", "ac", {Ext(kScanLeft), {'b'}}, "abc", 2, 0},
      {"insert into a full text drops its last", full, {Ext(kScanHome), {'X'}}, "X" + nearly, 1, 0},
      {"letters that share arrow values insert", "", {{'K'}, {'M'}, {'H'}}, "KMH", 3, 0},
      {"backspace in the middle",
       "abcdef",
       {Ext(kScanLeft), Ext(kScanLeft), Ext(kScanLeft), {kKeyBackspace}},
       "abdef",
       2,
       0},
      {"backspace at the start", "abc", {Ext(kScanHome), {kKeyBackspace}}, "abc", 0, 1},
      {"del after the last character", "abc", {Ext(kScanDel)}, "abc", 3, 0},
      {"del at the cursor", "abc", {Ext(kScanHome), Ext(kScanDel)}, "bc", 0, 0},
      {"right stops on the last character",
       "abc",
       {Ext(kScanHome), Ext(kScanRight), Ext(kScanRight), Ext(kScanRight)},
       "abc",
       2,
       1},
      {"end moves after it", "abc", {Ext(kScanHome), Ext(kScanEnd)}, "abc", 3, 0},
      {"left at the start", "", {Ext(kScanLeft)}, "", 0, 1},
      {"ctrl-end empties", "abc", {Ext(kScanCtrlEnd)}, "", 0, 0},
      {"keys that mean nothing",
       "abc",
       {Ext(kScanPgUp), {kKeyTab}, Ext(kScanUp), {kHighByte}},
       "abc",
       3,
       4},
  };
  for (const EditCase& c : cases) {
    HeadlessConsole pc;
    ShellState shell(pc, PosixFileSystem());
    ChoosePalette(shell.screen, 8);
    for (const K& k : c.keys) k.extended ? pc.Extended(k.value) : pc.Key(k.value);
    pc.Key(kKeyEsc);
    Text text = c.start;
    EditLine(shell, text, kWidth, kCol, kRow);
    EXPECT_EQ(text, c.text) << c.name;
    EXPECT_EQ(pc.CursorCol() - kCol, c.pos) << c.name;
    EXPECT_EQ(pc.Tones(), c.beeps) << c.name;
    EXPECT_EQ(shell.LastEditKey, kKeyEsc) << c.name;
    // The subtraction is unsigned, so no expected text in the table may be longer than kWidth. A
    // full text gets no shading at all.
    std::string field = c.text + std::string(kWidth - c.text.size(), kShade);
    EXPECT_EQ(pc.TextAt(kRow, kCol, kWidth), field) << c.name;
    EXPECT_EQ(pc.AttrAt(kRow, kCol), 0x70) << c.name;
  }
}

TEST(LineEditorTest, CtrlEndLeavesLastCellIn07UntilTextReachesIt) {
  HeadlessConsole pc;
  ShellState shell(pc, PosixFileSystem());
  pc.Extended(kScanCtrlEnd)
      .Check([&] {
        EXPECT_EQ(pc.TextAt(kRow, kCol, kWidth), std::string(kWidth, kShade));
        EXPECT_EQ(pc.AttrAt(kRow, kCol + 58), 0x70);
        // Offset 59 is the last cell. The 59 letters typed next fill offsets 0 to 58 and leave its
        // colour alone; only the 60th character, c, changes it.
        EXPECT_EQ(pc.AttrAt(kRow, kCol + 59), 0x07);
      })
      .Keys(std::string(59, 'b'))
      .Check([&] { EXPECT_EQ(pc.AttrAt(kRow, kCol + 59), 0x07); })
      .Key('c')
      .Check([&] { EXPECT_EQ(pc.AttrAt(kRow, kCol + 59), 0x70); })
      .Key(kKeyEsc);
  Text text = "old";
  EditLine(shell, text, kWidth, kCol, kRow);
  EXPECT_EQ(text, std::string(59, 'b') + "c");
}

TEST(LineEditorTest, EnterRestoresAttributeAndBlanksRestOfField) {
  HeadlessConsole pc;
  ShellState shell(pc, PosixFileSystem());
  // A colour unlike the field's own 0x70, so that a restored attribute can be told from one left
  // over by the editor.
  shell.screen.text_attr = 0x1E;
  pc.Key(kKeyEnter);
  Text text = "/tmp/";
  EditLine(shell, text, kWidth, kCol, kRow);
  EXPECT_EQ(shell.LastEditKey, kKeyEnter);
  EXPECT_EQ(shell.screen.text_attr, 0x1E);
  EXPECT_EQ(pc.TextAt(kRow, kCol, 6), "/tmp/ ");
  // "/tmp/" fills offsets 0 to 4, so offset 5 is the first cell after the text. Enter turns the
  // shading there into blanks in the caller's colour, while Esc leaves the shading in place.
  EXPECT_EQ(pc.AttrAt(kRow, kCol + 5), 0x1E);
  EXPECT_EQ(pc.AttrAt(kRow, kCol + 4), 0x70);
}

TEST(LineEditorTest, F1ShowsEditorHelpWithCursorHidden) {
  HeadlessConsole pc;
  ShellState shell(pc, PosixFileSystem());
  ChoosePalette(shell.screen, 8);
  pc.Extended(kScanF1)
      .Check([&] {
        EXPECT_TRUE(pc.CursorHidden());
        EXPECT_EQ(pc.TextAt(8, 16, 50), "      Current directory is automatically placed in");
      })
      .Key(kKeyEsc)
      .Check([&] {
        // The first Esc closed only the help. Editing goes on with the text intact, and it takes
        // the second Esc to end it.
        EXPECT_FALSE(pc.CursorHidden());
        EXPECT_EQ(pc.TextAt(kRow, kCol, 3), "abc");
      })
      .Key(kKeyEsc);
  Text text = "abc";
  EditLine(shell, text, kWidth, kCol, kRow);
  EXPECT_EQ(pc.Tones(), 0);
}

// Every edit keeps each character's bytes beside it: typed in UTF-8, drawn
// from a name, inserted, deleted or replaced in the last cell.
TEST(LineEditorTest, EachCharacterKeepsTheBytesItStandsFor) {
  // The first has a character of its own on the screen, 0x82; the second has none and is shown as
  // 0xFE. Both take one cell, though they are two and three bytes long.
  const std::string e_acute = "\xC3\xA9", nihon = "\xE6\x97\xA5";
  struct Case {
    const char* name;
    std::string start;  // a path, drawn
    int width;
    std::vector<std::string> typed;  // one key each; "<" is Left, "~" Del, "^" Home
    std::string shown;
    std::string bytes;
  } cases[] = {
      {"typed between drawn ones",
       "/" + nihon,
       10,
       {"<", e_acute},
       "/\x82\xFE",
       "/" + e_acute + nihon},
      {"a drawn one deleted", "a" + e_acute + "b", 10, {"^", "~", "~"}, "b", "b"},
      {"backspace over a typed one", "x", 10, {nihon, "\b", "y"}, "xy", "xy"},
      {"the last cell replaced", "abc", 4, {"d", nihon}, "abc\xFE", "abc" + nihon},
      {"a full field loses its last", "ab" + e_acute, 3, {"^", "z"}, "zab", "zab"},
  };
  for (const Case& c : cases) {
    HeadlessConsole pc;
    ShellState shell(pc, PosixFileSystem());
    for (const std::string& key : c.typed) {
      // These three signs stand for editing keys, so a case cannot type them as text.
      if (key == "<")
        pc.Extended(kScanLeft);
      else if (key == "~")
        pc.Extended(kScanDel);
      else if (key == "^")
        pc.Extended(kScanHome);
      else
        pc.Typed(key);
    }
    pc.Key(kKeyEsc);
    EditText text = PathEditText(c.start);
    EditLine(shell, text, c.width, kCol, kRow);
    EXPECT_EQ(text.shown, c.shown) << c.name;
    // Compared apart from the shown text, because the cells could look right while the bytes
    // belong to a neighbouring character. After "ab" and an accented e in a field of 3, typing z
    // at the start must drop both bytes of the last character.
    EXPECT_EQ(EditedBytes(text), c.bytes) << c.name;
  }
}

TEST(LineEditorTest, PadLine) {
  EXPECT_EQ(PadLine(-3, 'x'), "");
  EXPECT_EQ(PadLine(0, 'x'), "");
  EXPECT_EQ(PadLine(4, 0xB0), std::string(4, kShade));
  // The result is capped at 60 characters, and a negative length counts as zero.
  EXPECT_EQ(PadLine(200, 'x').size(), 60u);
}

}  // namespace
}  // namespace stylar
