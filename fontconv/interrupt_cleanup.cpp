#include "interrupt_cleanup.h"

#include <unistd.h>

#include <cstring>

namespace fontconv {
namespace {

constexpr int kSignals[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGPIPE, SIGXCPU, SIGXFSZ};
constexpr int kSlots = 4;
constexpr std::size_t kLongestPath = 4096;  // with its NUL, as the system counts

// Static storage only: the handler may touch nothing else.
char registered[kSlots][kLongestPath];
volatile sig_atomic_t in_use[kSlots];

extern "C" void RemoveAndEnd(int signal_number) {
  for (int slot = 0; slot < kSlots; ++slot) {
    if (in_use[slot]) ::unlink(registered[slot]);
  }
  // Ends the program as the signal would have: it comes again once this
  // handler returns, with the default action now.
  ::signal(signal_number, SIG_DFL);
  ::raise(signal_number);
}

sigset_t CleanupSignals() {
  sigset_t set;
  ::sigemptyset(&set);
  for (int signal_number : kSignals) ::sigaddset(&set, signal_number);
  return set;
}

}  // namespace

int RegisterRemoval(const std::string& path) {
  if (path.size() >= kLongestPath) return -1;
  for (int slot = 0; slot < kSlots; ++slot) {
    if (in_use[slot]) continue;
    std::memcpy(registered[slot], path.c_str(), path.size() + 1);
    in_use[slot] = 1;
    return slot;
  }
  return -1;
}

void WithdrawRemoval(int slot) {
  if (slot >= 0 && slot < kSlots) in_use[slot] = 0;
}

void InstallInterruptCleanup() {
  struct sigaction action {};
  action.sa_handler = RemoveAndEnd;
  action.sa_mask = CleanupSignals();  // one cleanup at a time
  action.sa_flags = SA_RESTART;
  for (int signal_number : kSignals) {
    struct sigaction before {};
    if (::sigaction(signal_number, nullptr, &before) != 0) continue;
    if (before.sa_handler == SIG_IGN) continue;
    ::sigaction(signal_number, &action, nullptr);
  }
}

InterruptsHeld::InterruptsHeld() {
  const sigset_t held = CleanupSignals();
  ::sigprocmask(SIG_BLOCK, &held, &saved_);
}

InterruptsHeld::~InterruptsHeld() { ::sigprocmask(SIG_SETMASK, &saved_, nullptr); }

}  // namespace fontconv
