#pragma once
// The built program run in a fresh directory through the shell, as a user
// or a script runs it, with its standard output and error read back.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "temp_dir.h"

namespace texfill {

struct Outcome {
  int exit_code = -1;
  std::string out;
  std::string err;
};

class ProgramTest : public ::testing::Test {
 protected:
  // Runs texfill in the directory with the arguments (already quoted for
  // the shell) and the typed bytes as standard input.
  Outcome Texfill(const std::string& typed, const std::string& arguments = "") {
    WriteFile(dir_ / ".typed", typed);
    Outcome outcome;
    outcome.exit_code = Shell("'" TEXFILL_BINARY "' " + arguments + " < .typed > .out 2> .err");
    outcome.out = ReadFile(dir_ / ".out");
    outcome.err = ReadFile(dir_ / ".err");
    std::filesystem::remove(dir_ / ".typed");
    std::filesystem::remove(dir_ / ".out");
    std::filesystem::remove(dir_ / ".err");
    return outcome;
  }

  // Runs a shell command in the directory; returns its exit status, or -1
  // when it did not exit.
  int Shell(const std::string& command) {
    int status = std::system(("cd '" + dir_.string() + "' && " + command).c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
      names.push_back(entry.path().filename());
    }
    return names;
  }

  TempDir temp_;
  const std::filesystem::path dir_ = temp_.path();
};

}  // namespace texfill
