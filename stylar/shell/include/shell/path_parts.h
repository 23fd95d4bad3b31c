#pragma once
// The parts of a path, as the shell state keeps them.
#include "text/text.h"

namespace stylar {

// Splits a path into its directory (up to and with the last "/", "\" or
// ":"), its name and its extension (from the last dot of the name on, the
// dot included). Nothing is cut: the parts joined give the path back.
void SplitPath(const Text& path, Text& dir, Text& name, Text& ext);

// The drive part ("C:") of a path, or empty when it has none (this system
// names no drives).
Text DrivePart(const Text& path);

}  // namespace stylar
