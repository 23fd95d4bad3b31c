#include "terminal/terminal_modes.h"

#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>

namespace stylar::terminal_modes {
namespace {

struct Undo {
  char bytes[64];
  int length;
};

// Static storage only: the signal handler may touch nothing else.
Undo undos[15];
volatile sig_atomic_t undo_count = 0;
struct termios saved_modes;
int saved_fd = -1;
volatile sig_atomic_t done = 0;

void WriteAll(int fd, const char* bytes, int length) {
  while (length > 0) {
    ssize_t n = ::write(fd, bytes, static_cast<size_t>(length));
    if (n <= 0) return;  // a gone terminal cannot be restored anyway
    bytes += n;
    length -= static_cast<int>(n);
  }
}

void OnSignal(int sig) {
  RunUndo();
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

}  // namespace

bool SaveModes(int fd) {
  if (::tcgetattr(fd, &saved_modes) != 0) return false;
  saved_fd = fd;
  done = 0;
  return true;
}

bool RegisterUndo(const char* bytes) {
  if (bytes == nullptr || undo_count >= 15) return false;
  Undo& undo = undos[undo_count];
  int length = static_cast<int>(std::strlen(bytes));
  if (length > 63) return false;
  std::memcpy(undo.bytes, bytes, static_cast<size_t>(length));
  undo.length = length;
  undo_count = undo_count + 1;
  done = 0;
  return true;
}

void RunUndo() {
  if (done) return;
  done = 1;
  int out = saved_fd >= 0 ? saved_fd : STDOUT_FILENO;
  // The escape strings go to the output side of the terminal.
  if (::isatty(STDOUT_FILENO)) out = STDOUT_FILENO;
  for (int i = undo_count - 1; i >= 0; --i) WriteAll(out, undos[i].bytes, undos[i].length);
  undo_count = 0;
  if (saved_fd >= 0) ::tcsetattr(saved_fd, TCSAFLUSH, &saved_modes);
}

void InstallHandlers() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  std::atexit([] { RunUndo(); });
  // Every signal whose default ends the program, but SIGPIPE: a terminal
  // raises none, and the report mode ends quietly on one, as it should.
  const int signals[] = {SIGINT,
                         SIGTERM,
                         SIGHUP,
                         SIGQUIT,
                         SIGABRT,
                         SIGSEGV,
                         SIGBUS,
                         SIGFPE,
                         SIGILL,
                         SIGTRAP,
                         SIGALRM,
                         SIGUSR1,
                         SIGUSR2,
                         SIGXCPU,
                         SIGXFSZ,
                         SIGVTALRM,
                         SIGPROF};
  for (int sig : signals) {
    struct sigaction action;
    // One ignored from the start (nohup) stays ignored.
    if (::sigaction(sig, nullptr, &action) == 0 && action.sa_handler == SIG_IGN) continue;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    ::sigaction(sig, &action, nullptr);
  }
}

}  // namespace stylar::terminal_modes
