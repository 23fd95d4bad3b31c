#pragma once
// The four items of the main menu bar on row 2, shared by the menus and the
// help window, which updates the bar while it is open.
#include <cstdint>

#include "shell/shell_state.h"
#include "text/text.h"

namespace stylar {

constexpr int kBarRow = 2;
constexpr int kBarItems = 4;

// " FILE OPTIONS ", " EVALUATE ", " F1=HELP ", " ESC=QUIT "; empty outside 0..3.
Text BarItemText(int index);
// Column of item `index`: 7 + 15 x index.
int BarItemColumn(int index);
// Draws item `index` in attr; nothing outside 0..3.
void DrawBarItem(ShellState& shell, int index, uint8_t attr);
// " ESC=CONTINUE " in the place of the quit item, while a pull-down or a
// viewer is open.
void ShowContinueItem(ShellState& shell);
// Blanks the 14 cells of that place and writes " ESC=QUIT " back.
void ShowQuitItem(ShellState& shell);

}  // namespace stylar
