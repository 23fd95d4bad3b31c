/*
 * Sends text straight to the standard streams with write, without a buffer, repeating until the
 * whole text is out or an error stops it.
 */
#include "posix_system.h"

#include <unistd.h>

#include <cerrno>

namespace facelist {

namespace {

int WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    ssize_t put = write(fd, text.data(), text.size());
    if (put < 0 && errno == EINTR) continue;
    // A write of 0 bytes sets no errno, so EIO is reported.
    if (put <= 0) return put < 0 ? errno : EIO;
    text.remove_prefix(static_cast<std::size_t>(put));
  }
  return 0;
}

}  // namespace

int PosixSystem::WriteOutput(std::string_view text) { return WriteAll(STDOUT_FILENO, text); }

int PosixSystem::WriteError(std::string_view text) { return WriteAll(STDERR_FILENO, text); }

}  // namespace facelist
