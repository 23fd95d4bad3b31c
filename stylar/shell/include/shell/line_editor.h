#pragma once
// The one-line editor of the directory dialog.
#include <cstdint>

#include "shell/edit_text.h"
#include "shell/shell_state.h"
#include "text/text.h"

namespace stylar {

// Longest text the editor holds.
constexpr int kEditMax = 60;

// Edits `text` in place in a field of `width` cells at (row, col), in 70h
// with the empty part shown as light shade, until Enter or Esc, which it
// leaves in LastEditKey. Keys that do nothing here beep. A character typed
// in UTF-8 is a character too: it shows as its code page 437 code and stands
// for its UTF-8 bytes. The text is cut to the field first if it is longer; a
// character without bytes of its own given stands for itself.
void EditLine(ShellState& shell, EditText& text, int width, int col, int row);
// The same for a text whose characters stand for themselves.
void EditLine(ShellState& shell, Text& text, int width, int col, int row);

// n copies of ch: empty when n is negative, at most 60.
Text PadLine(int n, uint8_t ch);

}  // namespace stylar
