#pragma once
// Screen memory as plain terminal output, for the screen that stays on the
// terminal after the program has ended, as the DOS prompt showed it.
#include <string>

#include "platform/pc.h"
#include "terminal/cell_style.h"

namespace stylar {

// The attribute the PC starts with, light grey on black, in which the exit
// screen is cleared around its version box.
constexpr int kStartupTextAttr = 0x07;
// No attribute is left to the terminal's own colours.
constexpr int kNoOwnColours = -1;

// The bytes that clear a terminal of `depth` colours (ANSI control sequences,
// UTF-8 glyphs) and draw the 25 rows of `pc`'s screen memory on it, each
// attribute as StyleForAttribute shows it, then put the cursor where `pc`
// has placed it and the attributes back to normal. Blanks in the attribute
// `own_colours` are drawn in the terminal's own default colours instead, so
// that what the screen leaves empty looks like the rest of the terminal.
std::string ExitScreenBytes(const Pc& pc, ColourDepth depth, int own_colours = kNoOwnColours);

}  // namespace stylar
