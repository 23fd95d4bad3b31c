#pragma once
// Every change the program makes to the terminal's modes registers its undo
// here; the undo runs at exit and from the signal handlers, so that no path
// out of the program leaves the terminal raw.
namespace stylar::terminal_modes {

// Saves the modes of the terminal on `fd` and registers restoring them.
// Returns false when `fd` is no terminal.
bool SaveModes(int fd);
// Registers bytes that undo a change when written to the terminal (leaving
// the alternate screen, showing the cursor). Copied; at most 15 of 63 bytes:
// false, and nothing registered, for null or bytes beyond that.
bool RegisterUndo(const char* bytes);
// Runs every registered undo once, the latest first. Async-signal-safe.
void RunUndo();
// Runs the undo at exit and on every signal whose default ends the program
// (SIGINT, SIGTERM, SIGHUP, SIGQUIT, the crashes, the timers, the limits),
// then lets the signal end the program as it would have; SIGPIPE excepted,
// and any signal ignored when this is called stays ignored.
void InstallHandlers();

}  // namespace stylar::terminal_modes
