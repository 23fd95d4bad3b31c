#include "platform/exit_undo.h"

#include <unistd.h>

#include <csignal>
#include <cstdlib>

namespace velta::exit_undo {
namespace {

enum Kind : sig_atomic_t { kFree, kRemoveFile, kRestoreModes };

// Static storage only, so that the signal handler can read it. An entry's
// kind is set last when it is filled and first when it is dropped, so the
// handler never meets half an entry.
struct Undo {
  volatile sig_atomic_t kind = kFree;
  const char* path = nullptr;
  int fd = -1;
  termios modes{};
};

constexpr int kSlots = 4;
Undo undos[kSlots];

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr int kSignalCount = sizeof kSignals / sizeof kSignals[0];
struct sigaction previous[kSignalCount];
bool handling = false;

void RunOne(Undo& undo) {
  const sig_atomic_t kind = undo.kind;
  if (kind == kRemoveFile) ::unlink(undo.path);
  if (kind == kRestoreModes) ::tcsetattr(undo.fd, TCSANOW, &undo.modes);
  undo.kind = kFree;
}

extern "C" void EndBySignal(int signal_number) {
  RunAll();
  ::signal(signal_number, SIG_DFL);
  ::raise(signal_number);  // delivered as soon as this handler returns
}

void StartHandling() {
  static const bool at_exit = std::atexit([] { RunAll(); }) == 0;
  (void)at_exit;
  if (handling) return;
  handling = true;
  struct sigaction action {};
  action.sa_handler = EndBySignal;
  ::sigemptyset(&action.sa_mask);
  for (int i = 0; i < kSignalCount; ++i) {
    ::sigaction(kSignals[i], nullptr, &previous[i]);
    if (previous[i].sa_handler != SIG_IGN) ::sigaction(kSignals[i], &action, nullptr);
  }
}

void StopHandlingWhenEmpty() {
  if (!handling) return;
  for (const Undo& undo : undos) {
    if (undo.kind != kFree) return;
  }
  for (int i = 0; i < kSignalCount; ++i) ::sigaction(kSignals[i], &previous[i], nullptr);
  handling = false;
}

Token Add(Kind kind, const char* path, int fd, const termios* modes) {
  for (Token token = 0; token < kSlots; ++token) {
    Undo& undo = undos[token];
    if (undo.kind != kFree) continue;
    undo.path = path;
    undo.fd = fd;
    if (modes != nullptr) undo.modes = *modes;
    undo.kind = kind;
    StartHandling();
    return token;
  }
  return kNone;
}

bool Valid(Token token) { return token >= 0 && token < kSlots; }

}  // namespace

Token RemoveFile(const std::string& path) { return Add(kRemoveFile, path.c_str(), -1, nullptr); }

Token RestoreModes(int fd, const termios& modes) { return Add(kRestoreModes, nullptr, fd, &modes); }

void RunNow(Token token) {
  if (!Valid(token)) return;
  RunOne(undos[token]);
  StopHandlingWhenEmpty();
}

void Forget(Token token) {
  if (!Valid(token)) return;
  undos[token].kind = kFree;
  StopHandlingWhenEmpty();
}

void RunAll() {
  // The latest first: the modes of the question before the file of the run.
  for (int token = kSlots - 1; token >= 0; --token) RunOne(undos[token]);
}

}  // namespace velta::exit_undo
