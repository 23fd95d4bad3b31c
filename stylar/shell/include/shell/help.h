#pragma once
// The help window: one of four pages, over whatever is on the screen.
#include "shell/shell_state.h"

namespace stylar {

// Shows help page `topic` (1 menus, 2 directory editor, 3 what is counted,
// 4 which files) over whatever is on screen and returns on Esc, restoring
// the screen and, on the main screen, the menu bar. Other keys beep, except
// PgUp/PgDn (and I/Q, which share their values). A topic outside 1..4 shows
// an empty page.
void ShowHelp(ShellState& shell, int topic);

}  // namespace stylar
