// What a run has changed outside itself and must put back however it ends:
// the terminal's modes during the page question, the temporary output until
// it takes the chapter's name. One registry, run at exit and from the one
// handler of SIGINT, SIGTERM and SIGHUP, which then ends the program as the
// signal would have.
#pragma once

#include <termios.h>

#include <string>

namespace velta::exit_undo {

// Names one registered undo. kNone is none: running or forgetting it does
// nothing, and it is what a registration gives when the registry is full.
using Token = int;
inline constexpr Token kNone = -1;

// Registers removing the file at path. path must stay alive and unchanged
// until the undo is run or forgotten.
Token RemoveFile(const std::string& path);
// Registers putting modes back on the terminal fd.
Token RestoreModes(int fd, const termios& modes);

// Runs the undo now and drops it.
void RunNow(Token token);
// Drops the undo without running it: what it would undo has been made good.
void Forget(Token token);
// Runs and drops every undo still registered. Uses only static storage and
// calls that a signal handler may make.
void RunAll();

// While any undo is registered, the three signals are handled here (a signal
// the process ignored stays ignored); the handlers in force before come back
// when the last undo is dropped.

}  // namespace velta::exit_undo
