/*
 * Forks and executes a program, collects what it writes and reports how it ended. Input and errors
 * go through memory files, so standard output is the only stream that has to be read while the
 * program runs. RunProgram prepares the descriptors, StartChild puts them in place in the child,
 * and the parent reads the pipe to its end, then waits, under one deadline for both.
 */
#include "suite_test/program_run.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>

namespace suite_test {
namespace {

// An unnamed file holding `bytes`, at its start; -1 on failure. Unnamed, so
// that nothing of the run shows in the folders a test looks into.
int BytesFile(const std::string& bytes) {
  const int fd = ::memfd_create("suite-test", MFD_CLOEXEC);
  if (fd < 0) return -1;
  for (size_t done = 0; done < bytes.size();) {
    const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    // A write of nothing counts as a failure too, or the loop could go round for ever.
    if (wrote <= 0) {
      ::close(fd);
      return -1;
    }
    done += static_cast<size_t>(wrote);
  }
  ::lseek(fd, 0, SEEK_SET);
  return fd;
}

// Rewinds first, because the child's writes moved the file offset that both processes share.
std::string ReadAll(int fd) {
  std::string bytes;
  ::lseek(fd, 0, SEEK_SET);
  char buffer[65536];
  ssize_t got;
  while ((got = ::read(fd, buffer, sizeof buffer)) > 0 || (got < 0 && errno == EINTR))
    if (got > 0) bytes.append(buffer, static_cast<size_t>(got));
  return bytes;
}

// Places `fd` at `target` in the child; a descriptor already there stays.
void Place(int fd, int target) {
  // dup2 onto the same number would leave close-on-exec set, and the program would lose the
  // descriptor.
  if (fd == target) {
    ::fcntl(fd, F_SETFD, 0);
  } else if (::dup2(fd, target) < 0) {
    ::_exit(126);
  }
}

[[noreturn]] void StartChild(const ProgramCall& call, int in, int out, int err) {
  Place(in, STDIN_FILENO);
  Place(err, STDERR_FILENO);
  if (call.output == Output::kClosed) {
    ::close(STDOUT_FILENO);
  } else {
    Place(out, STDOUT_FILENO);
  }
  ::signal(SIGPIPE, SIG_DFL);
  // A blocked signal stays blocked across exec, so the test's own mask must not reach the program.
  sigset_t none;
  sigemptyset(&none);
  ::sigprocmask(SIG_SETMASK, &none, nullptr);
  // Comes before exec, so a relative program path is looked up from this folder. A failure here
  // ends the child with 126, a failed exec with 127.
  if (!call.folder.empty() && ::chdir(call.folder.c_str()) != 0) ::_exit(126);
  for (const std::string& setting : call.environment) {
    // Splits at the first '=' only: "A=x=y" sets A to "x=y".
    const size_t equals = setting.find('=');
    if (equals == std::string::npos) {
      ::unsetenv(setting.c_str());
    } else {
      ::setenv(setting.substr(0, equals).c_str(), setting.c_str() + equals + 1, 1);
    }
  }
  if (call.before_exec) call.before_exec();
  std::vector<char*> argv;
  for (const std::string& word : call.command) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  ::execvp(argv[0], argv.data());
  ::_exit(127);
}

// Monotonic, so setting the system clock does not move a deadline.
double Now() {
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

}  // namespace

ProgramRun RunProgram(const ProgramCall& call) {
  ProgramRun run;
  if (call.command.empty()) return run;
  const int in = BytesFile(call.input);
  const int err = BytesFile("");
  int pipe_ends[2] = {-1, -1};
  int out = -1;
  if (call.output == Output::kPipe || call.output == Output::kClosedPipe) {
    if (::pipe2(pipe_ends, O_CLOEXEC) == 0) out = pipe_ends[1];
    // Closed before the fork, so the child holds no copy of the reading end either.
    if (call.output == Output::kClosedPipe && pipe_ends[0] >= 0) {
      ::close(pipe_ends[0]);
      pipe_ends[0] = -1;
    }
  } else if (call.output == Output::kDevFull) {
    out = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
  }
  const bool ready = in >= 0 && err >= 0 && (out >= 0 || call.output == Output::kClosed);
  const pid_t child = ready ? ::fork() : -1;
  if (child == 0) StartChild(call, in, out, err);
  // The parent's copy of the writing end must go, or the read below would never see the end of the
  // output.
  if (out >= 0) ::close(out);

  const double deadline = Now() + call.timeout_seconds;
  bool killed = false;
  // Read before waiting: a program that fills the pipe would otherwise block and never exit.
  if (child > 0 && pipe_ends[0] >= 0) {
    char buffer[65536];
    for (;;) {
      pollfd ready_fd{pipe_ends[0], POLLIN, 0};
      const int left_ms = static_cast<int>((deadline - Now()) * 1000);
      if (left_ms <= 0) {
        ::kill(child, SIGKILL);
        killed = true;
        break;
      }
      // A timeout or an interrupted poll goes round again, and the check above decides whether
      // time is up.
      if (::poll(&ready_fd, 1, left_ms) <= 0) continue;
      const ssize_t got = ::read(pipe_ends[0], buffer, sizeof buffer);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) break;
      run.out.append(buffer, static_cast<size_t>(got));
    }
  }
  if (pipe_ends[0] >= 0) ::close(pipe_ends[0]);
  if (child > 0) {
    int status = 0;
    for (;;) {
      // Waits without blocking until the kill, since a program may close its output and still run
      // past the deadline.
      const pid_t done = ::waitpid(child, &status, killed ? 0 : WNOHANG);
      if (done == child || (done < 0 && errno != EINTR)) break;
      if (done == 0 && Now() > deadline) {
        ::kill(child, SIGKILL);
        killed = true;
      } else if (done == 0) {
        ::usleep(1000);
      }
    }
    if (WIFEXITED(status)) run.status = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) {
      run.signal = WTERMSIG(status);
      // As a shell counts it: SIGKILL, 9, gives 137.
      run.status = 128 + run.signal;
    }
  }
  if (err >= 0) {
    run.err = ReadAll(err);
    ::close(err);
  }
  if (in >= 0) ::close(in);
  return run;
}

ProgramRun RunProgram(const std::vector<std::string>& command, const std::string& input,
                      const std::string& folder) {
  ProgramCall call;
  call.command = command;
  call.input = input;
  call.folder = folder;
  return RunProgram(call);
}

}  // namespace suite_test
