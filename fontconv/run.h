#pragma once
// fontconv as a whole: its words read, then the dialogue, the script form,
// the help, the version or a usage error.
//
// How a failure travels: the file services and the streams over them give
// the system's reason for a failure (the errno taken at the failing call);
// the dialogue and the script form turn it into fontconv's messages; Run
// returns the exit status.

#include "command_line.h"
#include "system.h"

namespace fontconv {

// Runs the program with `words` (those after its name) on `system` and
// returns its exit status: 0 after --help and --version (1 when they
// cannot be written); the dialogue's or the script form's status; 2 after
// a usage error, whose reason and the usage go to standard error.
int Run(const Words& words, System& system);

}  // namespace fontconv
