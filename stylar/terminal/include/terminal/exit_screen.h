#pragma once
// Screen memory as plain terminal output, for the screen that stays on the
// terminal after the program has ended, as the DOS prompt showed it.
#include <string>

#include "platform/pc.h"
#include "terminal/cell_style.h"

namespace stylar {

// The bytes that clear a terminal of `depth` colours (ANSI control sequences,
// UTF-8 glyphs) and draw the 25 rows of `pc`'s screen memory on it, each
// attribute as StyleForAttribute shows it, then put the cursor where `pc`
// has placed it and the attributes back to normal.
std::string ExitScreenBytes(const Pc& pc, ColourDepth depth);

}  // namespace stylar
