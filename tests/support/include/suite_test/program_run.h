#pragma once
// A built program run as a user or a script runs it, without a shell: its
// standard input from bytes, its output and errors read back, its status as
// the shell shows it.
#include <functional>
#include <string>
#include <vector>

namespace suite_test {

// Where the program's standard output goes.
enum class Output {
  kPipe,        // a pipe the test reads to the end
  kClosedPipe,  // a pipe whose reader has gone before the program starts
  kDevFull,     // /dev/full: every write fails with ENOSPC
  kClosed,      // descriptor 1 closed
};

struct ProgramCall {
  std::vector<std::string> command;      // the program's path (or a name on PATH), then its words
  std::string input;                     // standard input, a regular file holding these bytes
  std::string folder;                    // the working directory; empty keeps the test's own
  std::vector<std::string> environment;  // NAME=VALUE set for the program, or NAME alone unset
  Output output = Output::kPipe;
  std::function<void()> before_exec;  // runs in the child just before the program starts
  int timeout_seconds = 60;           // then the program is killed (SIGKILL)
};

struct ProgramRun {
  int status = -1;  // the exit status, or 128 + the signal that ended it; -1 if it did not start
  int signal = 0;   // the signal that ended it, or 0
  std::string out;  // standard output (with Output::kPipe)
  std::string err;  // standard error
};

// Runs the program to its end. The child starts with SIGPIPE at its default,
// whatever the test process does with it, as from a shell.
ProgramRun RunProgram(const ProgramCall& call);

// The common case: the words, the bytes of standard input, the folder.
ProgramRun RunProgram(const std::vector<std::string>& command, const std::string& input = {},
                      const std::string& folder = {});

}  // namespace suite_test
