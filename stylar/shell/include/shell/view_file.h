#pragma once
// The sample viewer of the file pull-down: the beginning of the chosen
// document, as much as an evaluation reads.
#include "shell/shell_state.h"

namespace stylar {

// Shows the beginning of SampleFile in the work area (the lines that hold its
// first 100 words, the first 16 of them shown) until Esc. A display line
// ends after 76 characters, at a carriage return, or at a line feed that
// follows none (a line feed after one begins the next line). When the file
// cannot be reopened its message is shown and nothing else happens.
void ViewFile(ShellState& shell);

}  // namespace stylar
