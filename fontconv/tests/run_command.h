#pragma once
// Running a program as a user does, without a shell: its standard input
// from bytes, its standard output through a pipe, its errors to a file.

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "temp_dir.h"

namespace fontconv::test {

struct Ran {
  int status = -1;  // the exit status as the shell sees it; -1 if not exited
  std::string out;
  std::string err;
};

// Runs `command` (a path, or a name looked up on PATH) in `folder` with
// `input` on standard input. `before_exec` runs in the child, for limits
// that a test sets on the program alone.
inline Ran RunCommand(const std::vector<std::string>& command, const std::string& input,
                      const TempDir& folder, const std::function<void()>& before_exec = nullptr) {
  Ran ran;
  const std::string input_path = folder / ".stdin";
  const std::string error_path = folder / ".stderr";
  WriteFile(input_path, input);
  int out[2];
  if (pipe(out) != 0) return ran;
  const pid_t child = fork();
  if (child == 0) {
    const int in = open(input_path.c_str(), O_RDONLY);
    const int err = open(error_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (in < 0 || err < 0 || chdir(folder.Path().c_str()) != 0) _exit(126);
    dup2(in, STDIN_FILENO);
    dup2(out[1], STDOUT_FILENO);
    dup2(err, STDERR_FILENO);
    close(out[0]);
    if (before_exec) before_exec();
    std::vector<char*> argv;
    for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  close(out[1]);
  char buffer[65536];
  ssize_t got;
  while ((got = read(out[0], buffer, sizeof buffer)) > 0) ran.out.append(buffer, got);
  close(out[0]);
  int status = 0;
  if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status)) {
    ran.status = WEXITSTATUS(status);
  }
  ran.err = ReadFile(error_path);
  std::remove(input_path.c_str());
  std::remove(error_path.c_str());
  return ran;
}

}  // namespace fontconv::test
