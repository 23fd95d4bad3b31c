#pragma once
// The directory dialog of the file pull-down.
#include "shell/shell_state.h"

namespace stylar {

// The directory dialog: the user edits CurrentDir and the program changes
// to it on Enter (back to the previous directory after an error) or keeps
// the edit in force on Esc. Errors are shown through CheckIoResult; the
// status line is redrawn at the end.
void ChangeDirectory(ShellState& shell);

}  // namespace stylar
