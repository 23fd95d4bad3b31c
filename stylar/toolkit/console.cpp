/*
 * Sequential output into a rectangle of the screen. No output position is stored apart from the
 * hardware cursor: ConsoleWrite reads it, works on a local row and col, and places it again at the
 * end, so the next call continues where this one stopped. The window's bounds are absolute screen
 * cells, while SetOutputPos, OutputRow and OutputCol convert to and from positions counted inside
 * the window.
 */
#include "toolkit/console.h"

#include "toolkit/keys.h"

namespace stylar {

namespace {

int Width(const ConsoleWindow& w) { return w.right - w.left + 1; }
int Height(const ConsoleWindow& w) { return w.bottom - w.top + 1; }

// The output position lives at the hardware cursor, kept inside the window.
void NewLine(Screen& s, int& row) {
  if (row < s.window.bottom) {
    ++row;
    return;
  }
  // On the last line row stays as it is and the contents move up instead, so the caller goes on
  // writing on the freed line.
  ScrollArea(s,
             ScrollDirection::kUp,
             s.window.top,
             s.window.left,
             Height(s.window),
             Width(s.window),
             1,
             s.text_attr);
}

}  // namespace

void SetConsoleWindow(Screen& s, int top, int left, int bottom, int right) {
  if (left < 1 || top < 1 || right > kScreenCols || bottom > kScreenRows || left > right ||
      top > bottom)
    return;
  s.window = ConsoleWindow{top, left, bottom, right};
  s.pc.PlaceCursor(top, left);
}

void ClearWindow(Screen& s) {
  const ConsoleWindow& w = s.window;
  for (int row = w.top; row <= w.bottom; ++row)
    for (int col = w.left; col <= w.right; ++col) s.pc.PutCell(row, col, Cell{' ', s.text_attr});
  s.pc.PlaceCursor(w.top, w.left);
}

void SetOutputPos(Screen& s, int row, int col) {
  const ConsoleWindow& w = s.window;
  if (col < 1 || row < 1 || col > Width(w) || row > Height(w)) return;
  // With the window's corner at (6, 12), position (1, 2) is screen cell (6, 13).
  s.pc.PlaceCursor(w.top + row - 1, w.left + col - 1);
}

int OutputRow(Screen& s) { return s.pc.CursorRow() - s.window.top + 1; }
int OutputCol(Screen& s) { return s.pc.CursorCol() - s.window.left + 1; }

void ConsoleWrite(Screen& s, const Text& text) {
  int row = s.pc.CursorRow();
  int col = s.pc.CursorCol();
  // A cursor left outside the window (by a direct PlaceCursor) starts at its corner.
  if (row < s.window.top || row > s.window.bottom || col < s.window.left || col > s.window.right) {
    row = s.window.top;
    col = s.window.left;
  }
  for (unsigned char ch : text) {
    switch (ch) {
      case '\r': col = s.window.left; break;
      case '\n': NewLine(s, row); break;
      case '\a': ConsoleBell(s); break;
      case '\b':
        if (col > s.window.left) --col;
        break;
      default:
        s.pc.PutCell(row, col, Cell{ch, s.text_attr});
        // The wrap comes as soon as the last column is filled, so a character in the bottom-right
        // cell scrolls the window at once.
        if (++col > s.window.right) {
          col = s.window.left;
          NewLine(s, row);
        }
    }
  }
  s.pc.PlaceCursor(row, col);
}

}  // namespace stylar
