#pragma once
// Choosing the document: the search notice, the four-column file list and
// opening the chosen file as the shell's SampleFile.
#include "shell/shell_state.h"

namespace stylar {

// Searches the current directory, shows the list and lets the user choose.
// On Enter opens the chosen file (SampleFile, FileSelected, the status line
// and the path parts); on Esc keeps the previous choice. Errors are shown in
// their boxes; the screen is restored before it returns.
void SelectFile(ShellState& shell);

}  // namespace stylar
