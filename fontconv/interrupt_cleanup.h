#pragma once
// The files a signal must not leave behind. A file that only this run
// knows of (a temporary output, a placeholder under the final name) is
// registered while it exists; a signal that ends the program removes every
// registered file first and then ends it as it would have.

#include <signal.h>

#include <string>

namespace fontconv {

// Registers `path` for removal. Returns its slot, or -1 when no slot is
// free or the path is longer than any the system takes (nothing is
// registered then). Call with the signals held (InterruptsHeld), together
// with the call that made the file.
int RegisterRemoval(const std::string& path);
// Forgets the file of `slot` (-1 is ignored); it is no longer removed.
void WithdrawRemoval(int slot);

// From now on SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGPIPE, SIGXCPU and SIGXFSZ
// remove the registered files and end the program with the signal's own
// status. A signal that the program was started with ignored stays
// ignored (nohup, a background job). Safe to call more than once.
void InstallInterruptCleanup();

// While one lives, those signals wait: a step that makes, renames or
// removes a registered file cannot be cut in the middle.
class InterruptsHeld {
 public:
  InterruptsHeld();
  ~InterruptsHeld();
  InterruptsHeld(const InterruptsHeld&) = delete;
  InterruptsHeld& operator=(const InterruptsHeld&) = delete;

 private:
  sigset_t saved_;  // the mask before
};

}  // namespace fontconv
