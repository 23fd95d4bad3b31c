#pragma once
// The PC's 16 colours loaded into a terminal of 8 or 16 colours that can
// redefine its own, so that the screen shows them whatever the terminal's
// theme; the terminal's own are put back when the program ends.
#include <string>

namespace stylar {

// The bytes that set the terminal's colours to the PC's 16, each at the
// number that StyleForAttribute gives it (the PC's blue is ANSI blue, 4),
// through `initc`: a terminfo string taking a colour's number and its red,
// green and blue in thousandths. Empty when `initc` is null.
std::string PcPaletteBytes(const char* initc);

// True when the description curses has read can redefine the terminal's
// colours by their red, green and blue (ccc and initc, without hls) and put
// its own back (oc).
bool CanLoadPalette();

}  // namespace stylar
