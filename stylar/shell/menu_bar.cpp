/*
 * Draws the items of the menu bar, each at a column computed from its index, and swaps the caption
 * of the last one between quitting and continuing.
 */
#include "shell/menu_bar.h"

namespace stylar {

Text BarItemText(int index) {
  switch (index) {
    case 0: return " FILE OPTIONS ";
    case 1: return " EVALUATE ";
    case 2: return " F1=HELP ";
    case 3: return " ESC=QUIT ";
    default: return "";
  }
}

// Columns 7, 22, 37 and 52: the longest caption, 14 characters, fits the step of 15 with one cell
// to spare.
int BarItemColumn(int index) { return 7 + 15 * index; }

void DrawBarItem(ShellState& shell, int index, uint8_t attr) {
  if (index < 0 || index >= kBarItems) return;
  WriteAt(shell.screen, kBarRow, BarItemColumn(index), attr, BarItemText(index));
}

void ShowContinueItem(ShellState& shell) {
  WriteAt(
      shell.screen, kBarRow, shell.QuitItemColumn, shell.screen.palette.BarAttr, " ESC=CONTINUE ");
}

void ShowQuitItem(ShellState& shell) {
  uint8_t bar = shell.screen.palette.BarAttr;
  // " ESC=CONTINUE " takes 14 cells and " ESC=QUIT " 10, so without this blanking "NUE" would stay
  // behind the shorter caption.
  FillArea(shell.screen, kBarRow, shell.QuitItemColumn, 1, 14, bar, ' ');
  WriteAt(shell.screen, kBarRow, shell.QuitItemColumn, bar, BarItemText(3));
}

}  // namespace stylar
