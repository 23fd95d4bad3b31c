/*
 * Holds a width table open as a read-only descriptor and serves positioned reads from it. A
 * successful Open also records the size and the device and inode pair, which IsSameFile compares
 * with what a path names at the time of the call. Errno values of a failed open are folded into
 * the few DOS codes of OpenError.
 */
#include "file_table_source.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace facelist {

FileTableSource::~FileTableSource() {
  if (fd_ >= 0) close(fd_);
}

OpenError FileTableSource::Open(const std::string& path) {
  // O_NONBLOCK keeps a FIFO from holding the open until a writer comes.
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return OpenErrorOf(errno, path);
  struct stat info;
  if (fstat(fd, &info) != 0) {
    close(fd);
    return OpenError::kOther;
  }
  if (!S_ISREG(info.st_mode)) {
    close(fd);
    return S_ISDIR(info.st_mode) ? OpenError::kAccessDenied : OpenError::kOther;
  }
  // An earlier table is released only here, so a failed Open leaves it and its recorded size in
  // place.
  if (fd_ >= 0) close(fd_);
  fd_ = fd;
  size_ = static_cast<uint64_t>(info.st_size);
  device_ = static_cast<uint64_t>(info.st_dev);
  inode_ = static_cast<uint64_t>(info.st_ino);
  return OpenError::kNone;
}

bool FileTableSource::IsSameFile(const std::string& path) const {
  struct stat info;
  if (fd_ < 0 || stat(path.c_str(), &info) != 0) return false;
  return static_cast<uint64_t>(info.st_dev) == device_ &&
         static_cast<uint64_t>(info.st_ino) == inode_;
}

// Loops because pread may deliver less than asked. The count falls short of the span only at end
// of file; an error gives -1 even after some bytes arrived.
int64_t FileTableSource::ReadAt(uint64_t offset, std::span<uint8_t> into) {
  std::size_t done = 0;
  while (done < into.size()) {
    ssize_t got =
        pread(fd_, into.data() + done, into.size() - done, static_cast<off_t>(offset + done));
    if (got < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  return static_cast<int64_t>(done);
}

OpenError OpenErrorOf(int err, const std::string& path) {
  switch (err) {
    case ENOENT: {
      // ENOENT does not say which part is missing, so the parent is looked up: for "fonts/A.WID" a
      // missing "fonts" gives kPathNotFound.
      std::string::size_type slash = path.rfind('/');
      if (slash == std::string::npos) return OpenError::kFileNotFound;
      std::string directory = slash == 0 ? "/" : path.substr(0, slash);
      struct stat info;
      if (stat(directory.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        return OpenError::kPathNotFound;
      return OpenError::kFileNotFound;
    }
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return OpenError::kPathNotFound;
    case EACCES:
    case EPERM:
    case EISDIR:
    case ETXTBSY:
    case EROFS: return OpenError::kAccessDenied;
    default: return OpenError::kOther;
  }
}

}  // namespace facelist
