#pragma once
// The help window: one of four pages, over whatever is on the screen.
#include "shell/help_pages.h"
#include "shell/shell_state.h"

namespace stylar {

// Shows the help page of `topic` (kHelpMenus ... kHelpFiles) over whatever is
// on screen and returns on Esc, restoring the screen and, on the main screen,
// the menu bar. Other keys beep, except PgUp/PgDn (and I/Q, which share their
// values). Any other topic shows an empty page.
void ShowHelp(ShellState& shell, int topic);

}  // namespace stylar
