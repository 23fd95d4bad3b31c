#pragma once
// Stylar from its command line, on the System the caller chooses: the help,
// the version, a usage error, the report mode or the full screen.
//
// How a failure travels: every file service returns a DOS result code. On
// the full screen the operation leaves it as the pending I/O result, and the
// screen explains it in an error box and goes on; the run ends with 0 when
// the user quits. The report names a file's failure on standard error, goes
// on with the next file, and ends with 1; a report that cannot be written
// is said so on standard error, and also ends with 1. A refused command line
// gives its reason and the usage on standard error and ends with 2; a
// terminal that cannot take the full screen gives its reason and ends with
// 1; so does a help or a version that cannot be written, with the system's
// reason. When the reader of standard output has gone, the run ends there,
// killed by SIGPIPE, as the system does by default. Nothing is thrown.
#include "program/command_line.h"
#include "program/system.h"

namespace stylar {

// Runs what `words` ask for on `system` and returns the exit status.
int Run(const Words& words, System& system);

}  // namespace stylar
