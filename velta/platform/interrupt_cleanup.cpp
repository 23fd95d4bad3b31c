/*
 * Keeps one path where a signal handler can reach it; the handler unlinks that file, then raises
 * the signal again under its default action.
 */
#include "platform/interrupt_cleanup.h"

#include <unistd.h>

#include <csignal>

namespace velta {
namespace {

const char* volatile armed_path = nullptr;
constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
struct sigaction previous[3];
bool armed = false;

extern "C" void RemoveAndEnd(int signal_number) {
  if (const char* path = armed_path) ::unlink(path);
  ::signal(signal_number, SIG_DFL);
  ::raise(signal_number);
}

}  // namespace

void ArmInterruptCleanup(const std::string& path) {
  armed_path = path.c_str();
  // A second arming only changes the path; saving the handlers again would store RemoveAndEnd as
  // its own predecessor.
  if (armed) return;
  struct sigaction action {};
  action.sa_handler = RemoveAndEnd;
  ::sigemptyset(&action.sa_mask);
  for (int i = 0; i < 3; ++i) ::sigaction(kSignals[i], &action, &previous[i]);
  armed = true;
}

void DisarmInterruptCleanup() {
  armed_path = nullptr;
  if (!armed) return;
  for (int i = 0; i < 3; ++i) ::sigaction(kSignals[i], &previous[i], nullptr);
  armed = false;
}

}  // namespace velta
