/*
 * Draws framed message boxes on a text screen and, for two of them, waits for a key. ShowAlert and
 * AskChoice cut the message, clamp the position, save the cells they will cover into the caller's
 * buffer, draw, read keys until one is accepted, and put the same rectangle back. ShowNotice draws
 * a similar box but saves nothing and returns at once, so clearing it is up to the caller.
 */
#include "toolkit/windows.h"

#include <algorithm>

#include "toolkit/keys.h"

namespace stylar {

namespace {

// The cut bounds the box too: AskChoice never saves more than kBoxMessageMax + 8 columns.
Text CutMessage(const Text& message) {
  Text cut = message;
  if (cut.size() > static_cast<std::size_t>(kBoxMessageMax)) cut.resize(kBoxMessageMax);
  return cut;
}

// At row 17 the tallest box, seven rows, ends on row 23 and its shadow falls on row 24.
int ClampRow(int row) { return std::clamp(row, 1, 17); }

// Keeps a box of a message of `length` characters on the screen.
int ClampColumn(int column, int length) { return std::max(1, std::min(column, 76 - length)); }

// Changes only the colour and keeps the character, so the text under a shadow stays and shading a
// cell twice does no harm. Cells off the screen are skipped, so a box at the edge simply loses
// part of its shadow.
void ShadowCell(Screen& s, int row, int col) {
  if (!Pc::OnScreen(row, col)) return;
  Cell cell = s.pc.GetCell(row, col);
  // A grey full block would look like a lit cell: it goes black instead.
  if (cell.ch == 0xDB)
    cell.attr = 0x00;
  else
    cell.attr = s.MonoScreen ? 0x07 : 0x08;
  s.pc.PutCell(row, col, cell);
}

// Frame, optional shadow, blank interior and the message on the middle row,
// common to the three boxes.
void DrawBox(Screen& s, int row, int column, int height, int width, uint8_t frame_attr,
             uint8_t text_attr, const FrameSet& set, const Text& message, bool shadowed) {
  DrawFrame(s, row, column, height, width, frame_attr, set);
  if (shadowed) DrawShadow(s, row, column, height, width, ShadowSide::kRight);
  FillArea(s, row + 1, column + 1, height - 2, width - 2, text_attr, ' ');
  // Row + 2 is the middle of a five-row box; in AskChoice's seven rows it leaves row + 4 for the
  // keys.
  WriteCentred(s, row + 2, column, column + width, text_attr, message);
}

uint8_t UpperAscii(uint8_t ch) { return (ch >= 'a' && ch <= 'z') ? ch - 32 : ch; }

}  // namespace

void DrawFrame(Screen& s, int row, int col, int height, int width, uint8_t attr,
               const FrameSet& set) {
  if (height < 2 || width < 2) return;
  int right = col + width - 1;
  int bottom = row + height - 1;
  // The set runs in reading order: top left, top, top right, left side, right side, bottom left,
  // bottom, bottom right.
  FillArea(s, row, col, 1, 1, attr, set[0]);
  FillArea(s, row, col + 1, 1, width - 2, attr, set[1]);
  FillArea(s, row, right, 1, 1, attr, set[2]);
  FillArea(s, row + 1, col, height - 2, 1, attr, set[3]);
  FillArea(s, row + 1, right, height - 2, 1, attr, set[4]);
  FillArea(s, bottom, col, 1, 1, attr, set[5]);
  FillArea(s, bottom, col + 1, 1, width - 2, attr, set[6]);
  FillArea(s, bottom, right, 1, 1, attr, set[7]);
}

// The shadow lies outside the box, two columns wide and one row deep. For a box at row 5, column
// 10, 5 high and 20 wide, kRight shades columns 30 and 31 on rows 6 to 10, and columns 12 to 31 on
// row 10.
void DrawShadow(Screen& s, int row, int col, int height, int width, ShadowSide side) {
  if (side == ShadowSide::kRight) {
    for (int i = 1; i <= height; ++i) {
      ShadowCell(s, row + i, col + width);
      ShadowCell(s, row + i, col + width + 1);
    }
    for (int i = 1; i <= width; ++i) ShadowCell(s, row + height, col + 1 + i);
  } else {
    for (int i = 1; i <= height; ++i) {
      ShadowCell(s, row + i, col - 1);
      ShadowCell(s, row + i, col - 2);
    }
    for (int i = 1; i <= width - 1; ++i) ShadowCell(s, row + height, col - 2 + i);
  }
}

void ShowAlert(Screen& s, std::span<uint8_t> buffer, int row, uint8_t frame_attr, uint8_t text_attr,
               const FrameSet& set, const Text& message, bool shadowed) {
  Text text = CutMessage(message);
  int length = static_cast<int>(text.size());
  row = ClampRow(row);
  const int height = 5;
  // The prompt on the bottom border is 27 characters, so 30 columns hold it between the corners
  // even when the message is short.
  int width = std::max(length + 6, 30);
  int column = ClampColumn(40 - width / 2, length);

  // Must come before any drawing. The extra row and two columns are the shadow's, and RestoreArea
  // needs the same numbers.
  SaveArea(s, row, column, height + 1, width + 2, buffer);
  DrawBox(s, row, column, height, width, frame_attr, text_attr, set, text, shadowed);
  // Written over the bottom border, so it has to follow DrawBox.
  WriteCentred(
      s, row + 4, column, column + width, frame_attr, Text(" \x10 Press Esc to continue \x11 "));
  ConsoleBell(s);
  FlushKeys(s);
  while (ReadKeyValue(s) != kKeyEsc) ErrorBeep(s);
  RestoreArea(s, row, column, height + 1, width + 2, buffer);
}

uint8_t AskChoice(Screen& s, std::span<uint8_t> buffer, const Choice& choice) {
  Text text = CutMessage(choice.message);
  int length = static_cast<int>(text.size());
  const int row = ClampRow(choice.row);
  // Any other count is brought to two or three; with two, choice.key3 is ignored.
  const int count = std::clamp(choice.count, 2, 3);
  const uint8_t key1 = UpperAscii(choice.key1);
  const uint8_t key2 = UpperAscii(choice.key2);
  const uint8_t key3 = count == 3 ? UpperAscii(choice.key3) : kNoKey;
  const uint8_t frame_attr = choice.frame_attr;
  const uint8_t text_attr = choice.text_attr;
  const int height = 7;
  int width = length + 6;
  int column = ClampColumn(40 - length / 2 - 3, length);

  SaveArea(s, row, column, height + 1, width + 2, buffer);
  DrawBox(s, row, column, height, width, frame_attr, text_attr, choice.set, text, choice.shadowed);
  // The middle of the box, from which the keys are placed. A 20-character message gives width 26,
  // column 27 and base 40: "[Y]/[N]" then starts at column 36, and its letters, at 37 and 41, are
  // written again in the text colour.
  int base = column + width - width / 2;
  if (count == 2) {
    WriteAt(
        s, row + 4, base - 4, frame_attr, Text{'[', char(key1), ']', '/', '[', char(key2), ']'});
    WriteAt(s, row + 4, base - 3, text_attr, Text(1, char(key1)));
    WriteAt(s, row + 4, base + 1, text_attr, Text(1, char(key2)));
  } else {
    WriteAt(s,
            row + 4,
            base - 6,
            frame_attr,
            Text{'[', char(key1), ']', '/', '[', char(key2), ']', '/', '[', char(key3), ']'});
    WriteAt(s, row + 4, base - 5, text_attr, Text(1, char(key1)));
    WriteAt(s, row + 4, base - 1, text_attr, Text(1, char(key2)));
    WriteAt(s, row + 4, base + 3, text_attr, Text(1, char(key3)));
  }

  uint8_t answer = 0;
  for (;;) {
    Key key = ReadKey(s);
    if (key.ended) {
      // Returned as the caller gave it, neither put in upper case nor compared with the keys.
      answer = choice.if_input_ends;
      break;
    }
    // Both sides are in upper case, so 'y' answers a key given as 'Y' or 'y', and the caller gets
    // 'Y'.
    answer = key.extended ? key.value : UpperAscii(key.value);
    // key3 is kNoKey with two keys; only a real third key may match it.
    if (answer == kKeyEsc || answer == key1 || answer == key2 || (count == 3 && answer == key3))
      break;
    ErrorBeep(s);
  }
  RestoreArea(s, row, column, height + 1, width + 2, buffer);
  return answer;
}

void ShowNotice(Screen& s, int row, uint8_t frame_attr, uint8_t text_attr, const Text& message,
                const FrameSet& set, bool shadowed) {
  Text text = CutMessage(message);
  int length = static_cast<int>(text.size());
  row = ClampRow(row);
  int column = ClampColumn(40 - length / 2 - 3, length);
  DrawBox(s, row, column, 5, length + 6, frame_attr, text_attr, set, text, shadowed);
}

}  // namespace stylar
