#include "output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace calendar {

DiskOutputFile::~DiskOutputFile() {
  if (fd_ >= 0) ::close(fd_);
}

int DiskOutputFile::Open(const std::string& name) {
  if (fd_ >= 0) return EBUSY;
  // No O_TRUNC: a calendar that is refused later must not have emptied the
  // file the user already had.
  fd_ = ::open(name.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOCTTY, 0666);
  return fd_ < 0 ? errno : 0;
}

int DiskOutputFile::Empty() {
  if (fd_ < 0) return EBADF;
  struct stat status;
  if (::fstat(fd_, &status) != 0) return errno;
  // Devices and pipes (/dev/stdout, a process substitution) have nothing to
  // drop and refuse a truncation.
  if (!S_ISREG(status.st_mode)) return 0;
  return ::ftruncate(fd_, 0) == 0 ? 0 : errno;
}

int DiskOutputFile::Write(std::string_view bytes) {
  if (fd_ < 0) return EBADF;
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (written == 0) return EIO;
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return 0;
}

int DiskOutputFile::Close() {
  if (fd_ < 0) return EBADF;
  const int fd = fd_;
  fd_ = -1;
  return ::close(fd) == 0 ? 0 : errno;
}

}  // namespace calendar
