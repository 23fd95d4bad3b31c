#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/key_codes.h"
#include "terminal/terminal.h"

// The terminal's side of the keyboard: bytes read as they come, decoded into
// keys, and the quit keys once the input has ended.
namespace stylar {
namespace {

constexpr int kQuitKeysAfterEnd = 200;  // then the program is ended outright

}  // namespace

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

uint8_t Terminal::ReadKeyByte() {
  for (;;) {
    Update();
    if (!TooSmall() && decoder_->HasKey()) return decoder_->TakeKey();
    if (input_ended_) {
      // The keyboard is gone: answer with the keys of the quit path (Esc,
      // then Y at the quit question) and end outright if that does not end it.
      if (++quit_keys_ > kQuitKeysAfterEnd) {
        Close();
        std::exit(0);
      }
      if (decoder_->Waiting()) decoder_->GiveUpWaiting();
      if (decoder_->HasKey()) continue;
      return quit_keys_ % 2 ? kKeyEsc : 'Y';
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
  if (input_ended_) return true;  // ReadKeyByte answers with the quit keys
  Collect(0);
  if (!decoder_->HasKey() && decoder_->Waiting()) {
    // Give an escape sequence its delay before taking it as Esc.
    Collect(kEscapeDelayMillis);
    if (!decoder_->HasKey() && decoder_->Waiting()) decoder_->GiveUpWaiting();
  }
  return decoder_->HasKey();
}

}  // namespace stylar
