#pragma once
// What the terminal's own description (terminfo) says, once curses has read
// it for the terminal in use.
#include <vector>

#include "platform/key_decoder.h"

namespace stylar {

// The string capability `name` ("rmcup", "kf1", ...), or null when the
// terminal has none.
const char* StringCap(const char* name);

// The sequences the terminal's description gives for the keys Stylar reads:
// F1 to F10, the arrows, Home, End, PgUp, PgDn, Ins, Del and Ctrl-End.
std::vector<KeyDecoder::Sequence> DescribedKeys();

}  // namespace stylar
