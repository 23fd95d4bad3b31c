#pragma once
// How a terminal shows a PC attribute byte: the 16 foreground and 8
// background colours and blink, bold for the bright colours where the
// terminal has only 8, and a monochrome adapter's look where it has none.
// With 256 colours or more the PC's own colours are drawn, not the terminal
// theme's: the nearest of the palette's cube and grey ramp, or exact RGB.
#include <cstdint>

namespace stylar {

// kTwoFiftySix: 256 colours or more, indexed; kDirect: colours given as RGB.
enum class ColourDepth { kNone, kEight, kSixteen, kTwoFiftySix, kDirect };

// Colours, by depth: with 8 and 16 colours ANSI numbers (0 black, 1 red,
// 2 green, 3 yellow, 4 blue, 5 magenta, 6 cyan, 7 white; +8 bright), as curses
// numbers them too; with 256 the palette entry (16 to 255); direct, the RGB
// value 0xRRGGBB.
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

// The style of `attr` on a terminal of `depth`. Bold stands for the bright
// foregrounds only with 8 colours. Without colours: 07h normal,
// 0Fh bright (bold), 70h reverse, 01h underlined, 00h blank; fg and bg stay
// at their defaults.
CellStyle StyleForAttribute(uint8_t attr, ColourDepth depth);

// The ANSI number (0 to 15) at which a terminal of 8 or 16 colours shows the
// PC's colour `pc` (0 to 15): blue and red, cyan and brown trade places.
int AnsiColourOf(int pc);

}  // namespace stylar
