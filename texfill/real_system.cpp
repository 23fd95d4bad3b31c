#include "real_system.h"

#include <fcntl.h>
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

// Writes all of text to fd, or as much as the descriptor takes.
void WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    ssize_t wrote = write(fd, text.data(), text.size());
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return;
    text.remove_prefix(static_cast<size_t>(wrote));
  }
}

}  // namespace

RealSystem::RealSystem()
    : standard_output_open_(OpenClosedStandardDescriptors()),
      screen_(STDOUT_FILENO),
      input_(STDIN_FILENO),
      files_(standard_output_open_) {}

Console& RealSystem::DialogueConsole() {
  if (console_) return *console_;
  if (isatty(STDOUT_FILENO)) {
    console_ = TerminalConsole::Open(nullptr, STDOUT_FILENO, screen_, input_, clock_);
  }
  if (!console_) console_ = std::make_unique<PlainConsole>(screen_, input_, clock_);
  return *console_;
}

uint64_t RealSystem::FreshSeed() { return SystemSeed(); }

void RealSystem::WriteOutput(std::string_view text) { WriteAll(STDOUT_FILENO, text); }

void RealSystem::WriteError(std::string_view text) { WriteAll(STDERR_FILENO, text); }

void RealSystem::IgnoreBrokenPipes() { std::signal(SIGPIPE, SIG_IGN); }

}  // namespace texfill
