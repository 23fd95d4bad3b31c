#pragma once
// The run-time console: sequential output in the current text attribute
// inside a text window, with its output position at the hardware cursor.
#include "toolkit/screen.h"

namespace stylar {

// Confines sequential output to the window from screen cell (top, left) to
// (bottom, right); an invalid window is ignored. The output position goes to
// its top-left.
void SetConsoleWindow(Screen& s, int top, int left, int bottom, int right);
// Clears the window in the current text attribute; output position to its
// top-left.
void ClearWindow(Screen& s);
// Moves the output position to (row, col) of the window, counted from 1;
// outside the window, ignored.
void SetOutputPos(Screen& s, int row, int col);
// The output position relative to the window.
int OutputRow(Screen& s);
int OutputCol(Screen& s);
// Writes text at the output position in the current text attribute: wraps at
// the window's right edge, scrolls the window up below its last line; CR and
// LF move the position, BEL sounds the console bell.
void ConsoleWrite(Screen& s, const Text& text);

}  // namespace stylar
