#pragma once
// The whole program on a system of its own: the command line, then the
// dialogue or the script form, and the exit code.
#include <string>
#include <vector>

#include "system.h"

namespace texfill {

inline constexpr int kUsageErrorCode = 2;

// Runs texfill with the arguments (without the program name) and returns
// its exit code: 0 after help, the version, a dialogue that ended normally
// or a script-form file written; 1 after a failure of the file system, its
// message on standard error; kUsageErrorCode for a script-form command line
// that is wrong, with the reason and the usage on standard error.
int RunProgram(const std::vector<std::string>& args, System& system);

}  // namespace texfill
