#pragma once
// What the terminal's own description (terminfo) says, once curses has read
// it for the terminal in use.
#include <string>
#include <vector>

#include "terminal/key_decoder.h"

namespace stylar {

// Reads the description of the terminal type that TERM names, before curses
// takes the terminal, and tells whether the screen can be shown on it: TERM
// must name a type that the terminal database knows, which must place the
// cursor anywhere (cup) and clear the screen (clear or ed). Returns an empty
// text when it can, else the one-line reason to print, which names the type.
// Reads the terminal's size at most: writes nothing to it and changes none of
// its modes.
std::string TerminalRefusal();

// "the terminal type" and TERM's value in double quotes, as a message names
// it: its control bytes and any byte of 80h or more as "?", at most 64.
std::string NamedTerminalType();

// The string capability `name` ("rmcup", "kf1", ...), or null when the
// terminal has none.
const char* StringCap(const char* name);

// The sequences the terminal's description gives for the keys Stylar reads:
// F1 to F10, the arrows, Home, End, PgUp, PgDn, Ins, Del and Ctrl-End.
std::vector<KeyDecoder::Sequence> DescribedKeys();

}  // namespace stylar
