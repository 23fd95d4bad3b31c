#pragma once
// How a terminal shows a PC attribute byte: the 16 foreground and 8
// background colours and blink, bold for the bright colours where the
// terminal has only 8, and a monochrome adapter's look where it has none.
#include <cstdint>

namespace stylar {

enum class ColourDepth { kNone, kEight, kSixteen };

// Colours are ANSI numbers (0 black, 1 red, 2 green, 3 yellow, 4 blue,
// 5 magenta, 6 cyan, 7 white; +8 bright), as curses numbers them too.
struct CellStyle {
  int fg = 7;
  int bg = 0;
  bool bold = false;
  bool blink = false;
  bool reverse = false;
  bool underline = false;
  bool blank = false;  // the character is not shown
  bool operator==(const CellStyle&) const = default;
};

// The style of `attr` on a terminal of `depth`. Without colours: 07h normal,
// 0Fh bright (bold), 70h reverse, 01h underlined, 00h blank; fg and bg stay
// at their defaults.
CellStyle StyleForAttribute(uint8_t attr, ColourDepth depth);

}  // namespace stylar
