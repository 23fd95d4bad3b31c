#pragma once
// The current directory and the selection names derived from it.
#include "text/text.h"
#include "toolkit/shell_state.h"

namespace stylar {

// Splits a path into its directory (up to and with the last "/", "\" or
// ":"), its name and its extension (from the last dot of the name on, the
// dot included). Nothing is cut: the parts joined give the path back.
void SplitPath(const Text& path, Text& dir, Text& name, Text& ext);

// The drive part ("C:") of a path, or empty when it has none (this system
// names no drives).
Text DrivePart(const Text& path);

// Reads the working directory into CurrentDir (kept as it was when it cannot
// be read), ending it in "/", and resets the selection names: SelectedName
// "*.*" and SelectedPath CurrentDir + "*.*". FileSelected and SampleFile stay.
void RefreshDir(ShellState& shell);

}  // namespace stylar
