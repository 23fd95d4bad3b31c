#include "posix_system.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "block_chooser.h"
#include "plain_console.h"
#include "terminal_console.h"

namespace texfill {

namespace {

// Opens /dev/null on each standard descriptor that is closed. Returns false
// when standard output was one of them.
bool OpenClosedStandardDescriptors() {
  bool output_open = true;
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    if (fd == STDOUT_FILENO) output_open = false;
    // The lowest free descriptor is fd itself, as those below it are open.
    if (open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY) < 0) break;
  }
  return output_open;
}

// Writes all of text to fd. Returns 0, or the errno of the failed write.
int WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    ssize_t wrote = write(fd, text.data(), text.size());
    if (wrote < 0 && errno == EINTR) continue;
    // A descriptor inherited in non-blocking mode: wait for room as a
    // blocking one would.
    if (wrote < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      pollfd room{fd, POLLOUT, 0};
      poll(&room, 1, -1);
      continue;
    }
    if (wrote < 0) return errno;
    if (wrote == 0) return ENOSPC;  // a write that takes nothing: no room left
    text.remove_prefix(static_cast<size_t>(wrote));
  }
  return 0;
}

}  // namespace

PosixSystem::PosixSystem()
    : standard_output_open_(OpenClosedStandardDescriptors()),
      screen_(STDOUT_FILENO),
      input_(STDIN_FILENO),
      files_(standard_output_open_) {}

Console& PosixSystem::DialogueConsole() {
  if (console_) return *console_;
  if (isatty(STDOUT_FILENO)) {
    console_ = TerminalConsole::Open(nullptr, STDOUT_FILENO, screen_, input_, clock_);
  }
  if (!console_) console_ = std::make_unique<PlainConsole>(screen_, input_, clock_);
  return *console_;
}

uint64_t PosixSystem::FreshSeed() { return SystemSeed(); }

int PosixSystem::WriteOutput(std::string_view text) {
  if (!standard_output_open_) return EBADF;
  return WriteAll(STDOUT_FILENO, text);
}

int PosixSystem::WriteError(std::string_view text) { return WriteAll(STDERR_FILENO, text); }

void PosixSystem::IgnoreBrokenPipes() { std::signal(SIGPIPE, SIG_IGN); }

int PosixSystem::EndByBrokenPipe() {
  std::signal(SIGPIPE, SIG_DFL);
  sigset_t pipe_signal;
  sigemptyset(&pipe_signal);
  sigaddset(&pipe_signal, SIGPIPE);
  sigprocmask(SIG_UNBLOCK, &pipe_signal, nullptr);
  raise(SIGPIPE);
  return kBrokenPipeStatus;  // not reached: the signal has ended the program
}

}  // namespace texfill
