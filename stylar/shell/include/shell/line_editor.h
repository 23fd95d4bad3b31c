#pragma once
// The one-line editor of the directory dialog.
#include <cstdint>

#include "shell/shell_state.h"
#include "text/text.h"

namespace stylar {

// Longest text the editor holds.
constexpr int kEditMax = 60;

// Edits `text` in place in a field of `width` cells at (row, col), in 70h
// with the empty part shown as light shade, until Enter or Esc, which it
// leaves in LastEditKey. Keys that do nothing here beep. The text is cut to
// the field first if it is longer.
void EditLine(ShellState& shell, Text& text, int width, int col, int row);

// n copies of ch: empty when n is negative, at most 60.
Text PadLine(int n, uint8_t ch);

}  // namespace stylar
