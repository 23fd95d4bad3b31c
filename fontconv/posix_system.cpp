#include "posix_system.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "interrupt_cleanup.h"

namespace fontconv {
namespace {

constexpr std::size_t kStreamBuffer = 65536;

// Returns `fd` when it is open; otherwise puts /dev/null on it and returns -1.
int Held(int fd) {
  if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) return fd;
  // The lower descriptors are open by now, so /dev/null lands on this one.
  const int null = ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
  if (null >= 0 && null != fd) ::close(null);
  return -1;
}

}  // namespace

PosixSystem::PosixSystem() {
  InstallInterruptCleanup();
  input_ = FileStream::Make(files_, Held(STDIN_FILENO), FileStream::Use::kRead, false);
  output_ = FileStream::Make(files_, Held(STDOUT_FILENO), FileStream::Use::kWrite, false);
  errors_ = FileStream::Make(files_, Held(STDERR_FILENO), FileStream::Use::kWrite, false);
  if (!Ready()) return;
  std::setvbuf(output_->Get(), nullptr, _IOFBF, kStreamBuffer);
  // Messages go out as they are written, as on any standard error.
  std::setvbuf(errors_->Get(), nullptr, _IONBF, 0);
}

}  // namespace fontconv
