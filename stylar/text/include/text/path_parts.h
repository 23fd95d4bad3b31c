#pragma once
// The parts of a path: its directory, name and extension, as the shell keeps
// them and the report names a document by them.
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
