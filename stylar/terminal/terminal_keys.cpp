#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/key_codes.h"
#include "terminal/terminal.h"

// The terminal's side of the keyboard: bytes read as they come, decoded into
// keys, and the end of the input said as such.
namespace stylar {

void Terminal::Collect(int millis) {
  struct pollfd fds = {STDIN_FILENO, POLLIN, 0};
  int ready = ::poll(&fds, 1, millis);
  if (ready <= 0) return;  // a timeout, or a signal such as a resize
  char bytes[256];
  ssize_t n = ::read(STDIN_FILENO, bytes, sizeof bytes);
  if (n < 0 && (errno == EINTR || errno == EAGAIN)) return;
  if (n <= 0) {
    input_ended_ = true;
    return;
  }
  if (std::memchr(bytes, kKeyCtrlC, static_cast<size_t>(n)) != nullptr) BreakOut();
  decoder_->Feed(std::string(bytes, static_cast<size_t>(n)));
}

KeyByte Terminal::ReadKeyByte() {
  for (;;) {
    Update();
    if (!TooSmall() && decoder_->HasKey()) return decoder_->TakeKey();
    if (input_ended_) {
      // Nothing more will come to complete a sequence; a terminal too small
      // to show the screen will not grow again for keys held meanwhile.
      if (decoder_->Waiting()) decoder_->GiveUpWaiting();
      if (!TooSmall() && decoder_->HasKey()) return decoder_->TakeKey();
      return KeyByte{kKeyEsc, std::string(), true};
    }
    bool waiting = decoder_->Waiting();
    Collect(waiting ? kEscapeDelayMillis : 250);
    if (waiting && !decoder_->HasKey() && decoder_->Waiting()) {
      // Nothing more came within the escape delay: a lone Esc.
      struct pollfd fds = {STDIN_FILENO, POLLIN, 0};
      if (::poll(&fds, 1, 0) == 0) decoder_->GiveUpWaiting();
    }
  }
}

bool Terminal::KeyWaiting() {
  // Most polls of a long scan find nothing new to show and no time passed:
  // they answer from the keys already decoded, with no system call.
  if (!throttle_.LookDue(Changes(), resized_ || input_ended_))
    return !TooSmall() && decoder_->HasKey();
  Update();
  if (TooSmall()) return false;
  if (decoder_->HasKey()) return true;
  if (input_ended_) {
    if (decoder_->Waiting()) decoder_->GiveUpWaiting();
    return decoder_->HasKey();
  }
  Collect(0);
  if (!decoder_->HasKey() && decoder_->Waiting()) {
    // Give an escape sequence its delay before taking it as Esc.
    Collect(kEscapeDelayMillis);
    if (!decoder_->HasKey() && decoder_->Waiting()) decoder_->GiveUpWaiting();
  }
  return decoder_->HasKey();
}

}  // namespace stylar
