#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <string>

#include "platform/console.h"

namespace velta {
namespace {

// The terminal modes to put back, reachable from a signal handler.
termios saved_modes{};
volatile sig_atomic_t modes_changed = 0;

void RestoreModes() {
  if (modes_changed) {
    ::tcsetattr(STDIN_FILENO, TCSANOW, &saved_modes);
    modes_changed = 0;
  }
}

// The handlers in force before the key read, so that a signal still reaches
// them (the run removes its temporary output there).
struct sigaction old_int {
}, old_term{}, old_hup{};

extern "C" void RestoreAndReraise(int signal_number) {
  RestoreModes();
  const struct sigaction* old = signal_number == SIGINT    ? &old_int
                                : signal_number == SIGTERM ? &old_term
                                                           : &old_hup;
  ::sigaction(signal_number, old, nullptr);
  ::raise(signal_number);  // delivered to the old handler once this returns
}

class RealConsole final : public Console {
 public:
  // A reader of standard output that goes away must not end a run halfway;
  // a failed write of a message is ignored and the exit code still tells.
  RealConsole() { ::signal(SIGPIPE, SIG_IGN); }

  void Print(std::string_view text) override {
    pending_.append(text);
    if (pending_.size() >= 4096) Flush();
  }

  void FlushKeys() override {
    if (::isatty(STDIN_FILENO)) ::tcflush(STDIN_FILENO, TCIFLUSH);
  }

  // On a terminal, one key with no Enter needed and no terminal echo (the
  // key is echoed here); Enter arrives as 13, as DOS gave it.
  int ReadKeyWithEcho() override {
    if (!modes_changed && ::isatty(STDIN_FILENO)) SetKeyModes();
    Flush();  // the question shows only once the modes are set
    unsigned char key = 0;
    if (!ReadByte(key)) return -1;
    const char echo = static_cast<char>(key);
    Print(std::string_view(&echo, 1));
    Flush();
    return key;
  }

  void EndKeys() override {
    if (!modes_changed) return;
    Flush();
    RestoreModes();
    ::sigaction(SIGINT, &old_int, nullptr);
    ::sigaction(SIGTERM, &old_term, nullptr);
    ::sigaction(SIGHUP, &old_hup, nullptr);
  }

  void Flush() {
    std::size_t done = 0;
    while (done < pending_.size()) {
      const ssize_t n = ::write(STDOUT_FILENO, pending_.data() + done, pending_.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;  // nowhere to show it; the exit code still tells
      done += static_cast<std::size_t>(n);
    }
    pending_.clear();
  }

 private:
  static bool ReadByte(unsigned char& key) {
    for (;;) {
      const ssize_t n = ::read(STDIN_FILENO, &key, 1);
      if (n == 1) return true;
      if (n < 0 && errno == EINTR) continue;
      return false;
    }
  }

  // The modes are set at the first key and kept until EndKeys, so that a key
  // typed between two reads is neither echoed by the terminal nor held back
  // for Enter; they are put back on every path, including Ctrl-C, which
  // still ends the program. Without modes to read, a key is the next byte.
  static void SetKeyModes() {
    termios modes{};
    if (::tcgetattr(STDIN_FILENO, &modes) != 0) return;
    saved_modes = modes;
    struct sigaction action {};
    action.sa_handler = RestoreAndReraise;
    ::sigemptyset(&action.sa_mask);
    ::sigaction(SIGINT, &action, &old_int);
    ::sigaction(SIGTERM, &action, &old_term);
    ::sigaction(SIGHUP, &action, &old_hup);
    modes.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
    modes.c_iflag &= static_cast<tcflag_t>(~ICRNL);
    modes.c_cc[VMIN] = 1;
    modes.c_cc[VTIME] = 0;
    modes_changed = 1;
    ::tcsetattr(STDIN_FILENO, TCSANOW, &modes);
  }

  std::string pending_;
};

RealConsole& Real() {
  static RealConsole console;
  return console;
}

}  // namespace

Console& TerminalConsole() { return Real(); }

void FlushTerminalConsole() {
  Real().EndKeys();
  Real().Flush();
}

}  // namespace velta
