#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "file_system.h"

namespace calendar {

OpenedFile PosixFileSystem::OpenForWriting(const std::string& name) {
  // No O_TRUNC: a calendar that is refused later must not have emptied the
  // file the user already had.
  const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOCTTY, 0666);
  return fd < 0 ? OpenedFile{-1, errno} : OpenedFile{fd, 0};
}

int PosixFileSystem::Empty(int fd) {
  struct stat status;
  if (::fstat(fd, &status) != 0) return errno;
  // Devices and pipes (/dev/stdout, a process substitution) have nothing to
  // drop and refuse a truncation.
  if (!S_ISREG(status.st_mode)) return 0;
  return ::ftruncate(fd, 0) == 0 ? 0 : errno;
}

int PosixFileSystem::Write(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (written == 0) return EIO;
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return 0;
}

int PosixFileSystem::Close(int fd) { return ::close(fd) == 0 ? 0 : errno; }

}  // namespace calendar
