#pragma once
// The current directory and the selection names derived from it.
#include "shell/shell_state.h"
#include "text/path_parts.h"
#include "text/text.h"

namespace stylar {

// Reads the working directory into CurrentDir (kept as it was when it cannot
// be read), ending it in "/", and resets the selection names: SelectedName
// "*.*" and SelectedPath CurrentDir + "*.*". FileSelected and SampleFile stay.
void RefreshDir(ShellState& shell);

}  // namespace stylar
