#pragma once
// The working directory's name, for tests that check where a change of
// directory has left the program.
#include <limits.h>
#include <unistd.h>

#include <string>

namespace stylar {

// The whole name, links resolved; empty when it cannot be read.
inline std::string WorkingDirectory() {
  char buffer[PATH_MAX];
  return ::getcwd(buffer, sizeof buffer) != nullptr ? std::string(buffer) : std::string();
}

}  // namespace stylar
