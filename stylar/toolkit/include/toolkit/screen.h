#pragma once
// The screen layer over the PC: direct writes into screen memory with a
// remembered write position, saving and restoring rectangles, the cursor,
// scrolling, and the display's palette. Nothing here reports an error:
// writes past the screen's edge are dropped, degenerate sizes do nothing.
#include <cstdint>
#include <span>

#include "platform/pc.h"
#include "text/text.h"
#include "toolkit/palette.h"

namespace stylar {

// The run-time console's text window (1-based screen coordinates).
struct ConsoleWindow {
  int top = 1, left = 1, bottom = kScreenRows, right = kScreenCols;
};

struct Screen {
  explicit Screen(Pc& machine) : pc(machine) {}

  Pc& pc;
  int write_offset = 0;      // cell offset of the write position
  uint8_t text_attr = 0x07;  // the console's current text attribute
  ConsoleWindow window;      // confines the console's sequential output
  bool MonoScreen = false;
  uint16_t startup_shape = 0x0607;
  uint16_t normal_shape = 0x0607;
  Palette palette = kColourPalette;
};

// Display detection: takes the display code and the two cursor shapes from
// the PC and the current text attribute from the cell under the cursor
// (blink cleared). Returns the display code.
int DetectDisplay(Screen& s);
// Sets MonoScreen from the display code (1, 5, 11 true; 0, 2, 4, 6, 7, 8, 12
// false; any other code leaves it) and loads the matching palette column.
void ChoosePalette(Screen& s, int display_code);

// Writes text from (row, col) on, continuing on the next line past column 80;
// the write position ends on the cell after the last one written.
void WriteAt(Screen& s, int row, int col, uint8_t attr, const Text& text);
// Writes text on row from column (left + right - 1 - length) div 2 + 1.
void WriteCentred(Screen& s, int row, int left, int right, uint8_t attr, const Text& text);
// Writes text from the write position on.
void WriteOn(Screen& s, uint8_t attr, const Text& text);
// Fills rows x cols cells from (row, col) with ch in attr; nothing for 0 rows
// or 0 columns.
void FillArea(Screen& s, int row, int col, int rows, int cols, uint8_t attr, uint8_t ch);
// As FillArea from the write position.
void FillOn(Screen& s, int rows, int cols, uint8_t attr, uint8_t ch);
// Copies the rectangle row by row (character, attribute) into buffer, and
// back. Cells off the screen are skipped; a rectangle larger than the buffer
// saves and restores only the cells that fit, in row order.
void SaveArea(Screen& s, int row, int col, int rows, int cols, std::span<uint8_t> buffer);
void RestoreArea(Screen& s, int row, int col, int rows, int cols, std::span<const uint8_t> buffer);
// The character of a cell (blank off the screen).
uint8_t CharAt(Screen& s, int row, int col);
void SetWritePos(Screen& s, int row, int col);

void PlaceCursor(Screen& s, int row, int col);
void SetCursorShape(Screen& s, uint16_t shape);
// Take the recorded shape, clear bits 13 and 14, and set bit 13 (hide) or not.
void HideCursor(Screen& s);
void ShowCursor(Screen& s);
enum class ScrollDirection { kUp, kDown };
// Scrolls the rectangle of rows x cols cells at (row, col) by lines, filling
// the freed lines with blanks in attr; lines beyond the height blank it all.
void ScrollArea(Screen& s, ScrollDirection direction, int row, int col, int rows, int cols,
                int lines, uint8_t attr);

}  // namespace stylar
