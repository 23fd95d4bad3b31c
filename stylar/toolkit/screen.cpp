/*
 * Reaches screen cells in two ways. Text runs through WriteFrom as a linear cell offset, so it
 * flows from column 80 into the next row, while fills, saves, restores and scrolls address a row
 * and column for each cell and so do not wrap. write_offset carries the end of a text or fill over
 * to WriteOn and FillOn; saving, restoring and scrolling leave it alone.
 */
#include "toolkit/screen.h"

namespace stylar {

namespace {

constexpr int kCells = kScreenRows * kScreenCols;

// Writes one cell at a cell offset; offsets off the screen are dropped.
void PutAt(Screen& s, int offset, uint8_t ch, uint8_t attr) {
  if (offset < 0 || offset >= kCells) return;
  s.pc.PutCell(offset / kScreenCols + 1, offset % kScreenCols + 1, Cell{ch, attr});
}

// Row 4, column 78 is 3 * 80 + 77 = 317. Column 81 gives the first cell of the next row.
int OffsetOf(int row, int col) { return (row - 1) * kScreenCols + (col - 1); }

void WriteFrom(Screen& s, int offset, uint8_t attr, const Text& text) {
  // The offset advances for dropped characters too, so after text runs off the end WriteOn writes
  // nothing until the position is set again.
  for (unsigned char ch : text) PutAt(s, offset++, ch, attr);
  s.write_offset = offset;
}

}  // namespace

int DetectDisplay(Screen& s) {
  s.startup_shape = s.pc.StartupCursorShape();
  s.normal_shape = s.pc.NormalCursorShape();
  s.text_attr = s.pc.GetCell(s.pc.CursorRow(), s.pc.CursorCol()).attr & 0x7F;
  return s.pc.DisplayCode();
}

void ChoosePalette(Screen& s, int display_code) {
  switch (display_code) {
    case 1:
    case 5:
    case 11: s.MonoScreen = true; break;
    case 0:
    case 2:
    case 4:
    case 6:
    case 7:
    case 8:
    case 12: s.MonoScreen = false; break;
    // Another code keeps the current MonoScreen, and the palette is still loaded to match it.
    default: break;
  }
  s.palette = s.MonoScreen ? kMonoPalette : kColourPalette;
}

void WriteAt(Screen& s, int row, int col, uint8_t attr, const Text& text) {
  WriteFrom(s, OffsetOf(row, col), attr, text);
}

void WriteCentred(Screen& s, int row, int left, int right, uint8_t attr, const Text& text) {
  // For columns 1 to 80 and 25 characters: 55 / 2 + 1 = 28, with the odd spare column on the
  // right.
  int start = (left + right - 1 - static_cast<int>(text.size())) / 2 + 1;
  WriteAt(s, row, start, attr, text);
}

void WriteOn(Screen& s, uint8_t attr, const Text& text) {
  WriteFrom(s, s.write_offset, attr, text);
}

void FillArea(Screen& s, int row, int col, int rows, int cols, uint8_t attr, uint8_t ch) {
  if (rows <= 0 || cols <= 0) return;
  // PutCell drops cells off the screen: a rectangle past the right edge does not wrap.
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) s.pc.PutCell(row + r, col + c, Cell{ch, attr});
  s.write_offset = OffsetOf(row + rows - 1, col + cols);
}

void FillOn(Screen& s, int rows, int cols, uint8_t attr, uint8_t ch) {
  FillArea(
      s, s.write_offset / kScreenCols + 1, s.write_offset % kScreenCols + 1, rows, cols, attr, ch);
}

void SaveArea(Screen& s, int row, int col, int rows, int cols, std::span<uint8_t> buffer) {
  if (rows <= 0 || cols <= 0) return;
  std::size_t at = 0;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c, at += 2) {
      // Two bytes a cell: 40 bytes hold 20 cells. Cells off the screen use up their bytes too, so
      // RestoreArea needs the same rectangle to find each cell again.
      if (at + 2 > buffer.size()) return;
      Cell cell = s.pc.GetCell(row + r, col + c);
      buffer[at] = cell.ch;
      buffer[at + 1] = cell.attr;
    }
}

void RestoreArea(Screen& s, int row, int col, int rows, int cols, std::span<const uint8_t> buffer) {
  if (rows <= 0 || cols <= 0) return;
  std::size_t at = 0;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c, at += 2) {
      if (at + 2 > buffer.size()) return;
      s.pc.PutCell(row + r, col + c, Cell{buffer[at], buffer[at + 1]});
    }
}

uint8_t CharAt(Screen& s, int row, int col) { return s.pc.GetCell(row, col).ch; }

void SetWritePos(Screen& s, int row, int col) { s.write_offset = OffsetOf(row, col); }

void PlaceCursor(Screen& s, int row, int col) { s.pc.PlaceCursor(row, col); }

void SetCursorShape(Screen& s, uint16_t shape) { s.pc.SetCursorShape(shape); }

void HideCursor(Screen& s) {
  // Clears bits 13 and 14 and keeps the rest: 4B0Ch becomes 0B0Ch, then 2B0Ch.
  s.pc.SetCursorShape(static_cast<uint16_t>((s.pc.CursorShape() & ~0x6000) | kCursorHiddenBit));
}

void ShowCursor(Screen& s) {
  s.pc.SetCursorShape(static_cast<uint16_t>(s.pc.CursorShape() & ~0x6000));
}

void ScrollArea(Screen& s, ScrollDirection direction, int row, int col, int rows, int cols,
                int lines, uint8_t attr) {
  if (rows <= 0 || cols <= 0 || lines <= 0) return;
  const bool down = direction == ScrollDirection::kDown;
  // With lines equal to rows the copy loop does not run and the whole rectangle is blanked.
  if (lines > rows) lines = rows;
  for (int i = 0; i < rows - lines; ++i) {
    // Down copies from the bottom up so that no source line is overwritten first.
    int to = down ? row + rows - 1 - i : row + i;
    int from = down ? to - lines : to + lines;
    for (int c = 0; c < cols; ++c) s.pc.PutCell(to, col + c, s.pc.GetCell(from, col + c));
  }
  // Four rows from row 6, scrolled up by one, free row 6 + 4 - 1 = 9.
  int freed = down ? row : row + rows - lines;
  for (int i = 0; i < lines; ++i)
    for (int c = 0; c < cols; ++c) s.pc.PutCell(freed + i, col + c, Cell{' ', attr});
}

}  // namespace stylar
