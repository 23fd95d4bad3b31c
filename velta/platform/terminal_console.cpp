#include "platform/terminal_console.h"

#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace velta {
namespace {

// One byte of standard input; false at its end or when it cannot be read.
bool ReadByte(unsigned char& key) {
  for (;;) {
    const ssize_t n = ::read(STDIN_FILENO, &key, 1);
    if (n == 1) return true;
    if (n < 0 && errno == EINTR) continue;
    return false;
  }
}

}  // namespace

TerminalConsole::TerminalConsole() { ::signal(SIGPIPE, SIG_IGN); }

TerminalConsole::~TerminalConsole() {
  EndKeys();
  Flush();
}

void TerminalConsole::Print(std::string_view text) {
  pending_.append(text);
  if (pending_.size() >= 4096) Flush();
}

int TerminalConsole::Flush() {
  int error = 0;
  std::size_t done = 0;
  while (done < pending_.size()) {
    const ssize_t n = ::write(STDOUT_FILENO, pending_.data() + done, pending_.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error = n < 0 ? errno : EIO;
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  pending_.clear();
  return error;
}

void TerminalConsole::FlushKeys() {
  if (::isatty(STDIN_FILENO)) ::tcflush(STDIN_FILENO, TCIFLUSH);
}

// On a terminal, one key with no Enter needed and no terminal echo (the key
// is echoed here); Enter arrives as 13, as DOS gave it.
int TerminalConsole::ReadKeyWithEcho() {
  if (modes_undo_ == exit_undo::kNone && ::isatty(STDIN_FILENO)) SetKeyModes();
  Flush();  // the question shows only once the modes are set
  unsigned char key = 0;
  if (!ReadByte(key)) return -1;
  const char echo = static_cast<char>(key);
  Print(std::string_view(&echo, 1));
  Flush();
  return key;
}

void TerminalConsole::EndKeys() {
  if (modes_undo_ == exit_undo::kNone) return;
  Flush();
  exit_undo::RunNow(modes_undo_);
  modes_undo_ = exit_undo::kNone;
}

// The modes are set at the first key and kept until EndKeys, so that a key
// typed between two reads is neither echoed by the terminal nor held back
// for Enter. Their undo is registered before they change, so that exit and
// Ctrl-C, which still ends the program, put them back on every path.
// Without modes to read, a key is the next byte.
void TerminalConsole::SetKeyModes() {
  termios modes{};
  if (::tcgetattr(STDIN_FILENO, &modes) != 0) return;
  modes_undo_ = exit_undo::RestoreModes(STDIN_FILENO, modes);
  if (modes_undo_ == exit_undo::kNone) return;
  modes.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
  modes.c_iflag &= static_cast<tcflag_t>(~ICRNL);
  modes.c_cc[VMIN] = 1;
  modes.c_cc[VTIME] = 0;
  ::tcsetattr(STDIN_FILENO, TCSANOW, &modes);
}

}  // namespace velta
