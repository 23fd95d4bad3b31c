#pragma once
// The fixed screens of the program: title, main screen, status line and the
// version box of the exit screen.
#include "shell/shell_state.h"

namespace stylar {

// The title screen with the open book; waits for Enter (on to the menus) or
// Esc (sets QuitRequested). F1 shows help topic 4; other keys beep.
void ShowTitle(ShellState& shell);
// Menu bar, work area with its labels and comment box, status line.
void DrawMainScreen(ShellState& shell);
// "Current File : " and SelectedPath, drawn (DrawnName) and cut to 58
// characters, on row 24.
void ShowStatusLine(ShellState& shell);
// The version box on the cleared exit screen.
void ShowVersion(ShellState& shell);

}  // namespace stylar
