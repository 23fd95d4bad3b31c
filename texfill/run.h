#pragma once
// The whole program on a system of its own: the command line, then help,
// the version, the dialogue or the script form, and the exit status.
//
// How a failure travels: the file services return the errno of the call that
// failed; the dialogue and the script form hand it up with their message
// (FailureText's words, the script form's with "texfill: NAME: " before
// them); Run writes the message on standard error and returns the status.
// A write to standard output that fails is reported the same way, except
// that a reader of the script form's standard output that has gone ends the
// program quietly by the broken-pipe signal, as the tools around it end.
#include "command_line.h"
#include "system.h"

namespace texfill {

inline constexpr int kUsageErrorCode = 2;

// Runs texfill with the words and returns its exit status: 0 after help, the
// version, a dialogue that ended normally or a script-form file written; 1
// after a failure of the file system, or help or the version that standard
// output did not take, its message on standard error; kUsageErrorCode for a
// command line that is wrong, with the reason, the usage and a pointer to
// --help on standard error, nothing created. When the reader of the script
// form's standard output goes away, the program ends by the broken-pipe
// signal (kBrokenPipeStatus where the system only records that).
int Run(const Words& words, System& system);

}  // namespace texfill
