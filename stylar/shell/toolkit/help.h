#pragma once
// The help window and the explanation of DOS error codes.
#include "text/text.h"
#include "toolkit/shell_state.h"

namespace stylar {

// Shows help page `topic` (1 menus, 2 directory editor, 3 what is counted,
// 4 which files) over whatever is on screen and returns on Esc, restoring
// the screen and, on the main screen, the menu bar. Other keys beep, except
// PgUp/PgDn (and I/Q, which share their values). A topic outside 1..4 shows
// an empty page.
void ShowHelp(ShellState& shell, int topic);

// The message for a DOS code, with F = SelectedName, D = DriveName and
// P = PathDir, cut to 50 characters.
Text IoErrorMessage(const ShellState& shell, int code);

// Takes the pending I/O result into LastIoError. When it is an error, shows
// its message in an error box until Esc, discards typed-ahead keys and
// returns true; returns false when nothing was pending.
bool CheckIoResult(ShellState& shell);

}  // namespace stylar
