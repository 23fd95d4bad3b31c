#pragma once
// The sample viewer of the file pull-down: the beginning of the chosen
// document, as much as an evaluation reads.
#include "shell/shell_state.h"

namespace stylar {

// Shows the beginning of SampleFile in the work area (the lines that hold its
// first 100 words, the first 16 of them shown) until Esc. When the file
// cannot be reopened its message is shown and nothing else happens.
void ViewFile(ShellState& shell);

}  // namespace stylar
