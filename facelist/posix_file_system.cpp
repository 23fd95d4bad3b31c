/*
 * Carries out the file services with POSIX calls and copies errno into the result right where a
 * call fails. Both opens use O_NONBLOCK so as not to hang on a pipe, then clear it so that later
 * reads and writes block normally. Reads and writes interrupted by a signal are repeated.
 */
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "file_system.h"

namespace facelist {

namespace {

// Device and inode together name a file, whatever path or link led to it; an inode number alone
// may recur on another device.
FileIdentity IdentityOf(const struct stat& info) {
  return {static_cast<uint64_t>(info.st_dev), static_cast<uint64_t>(info.st_ino)};
}

void ClearNonBlocking(int fd) {
  int flags = fcntl(fd, F_GETFL);
  if (flags >= 0) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
}

}  // namespace

OpenedFile PosixFileSystem::OpenForReading(const std::string& path) {
  // O_NONBLOCK keeps a FIFO from holding the open until a writer comes.
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return {-1, errno, 0, {}};
  struct stat info;
  // Asks about the open descriptor, not the path, so the answer holds for the very file that will
  // be read even if the name is changed meanwhile. The error is stored before close, which may
  // overwrite errno.
  int error = fstat(fd, &info) != 0 ? errno : 0;
  if (error == 0 && !S_ISREG(info.st_mode)) error = S_ISDIR(info.st_mode) ? EISDIR : ENXIO;
  if (error != 0) {
    close(fd);
    return {-1, error, 0, {}};
  }
  ClearNonBlocking(fd);
  return {fd, 0, static_cast<uint64_t>(info.st_size), IdentityOf(info)};
}

// pread takes its offset with each call and leaves the descriptor's own position alone, so reads
// may come in any order.
IoCount PosixFileSystem::ReadAt(int fd, uint64_t offset, void* buffer, std::size_t size) {
  for (;;) {
    ssize_t got = pread(fd, buffer, size, static_cast<off_t>(offset));
    if (got >= 0) return {static_cast<long>(got), 0};
    if (errno != EINTR) return {-1, errno};
  }
}

OpenedFile PosixFileSystem::CreateOutput(const std::string& path) {
  // O_NONBLOCK keeps a FIFO of that name without a reader from holding the
  // open for ever; writes then block as usual.
  int fd =
      open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
  if (fd < 0) return {-1, errno, 0, {}};
  ClearNonBlocking(fd);
  return {fd, 0, 0, {}};
}

IoCount PosixFileSystem::Write(int fd, const void* buffer, std::size_t size) {
  for (;;) {
    ssize_t put = write(fd, buffer, size);
    if (put >= 0) return {static_cast<long>(put), 0};
    if (errno != EINTR) return {-1, errno};
  }
}

// Not repeated on EINTR: the descriptor may already be released, and a second close could hit
// another file that was given the same number.
int PosixFileSystem::Close(int fd) { return close(fd) == 0 ? 0 : errno; }

FileStatus PosixFileSystem::Status(const std::string& path) {
  struct stat info;
  if (stat(path.c_str(), &info) != 0) return {};
  FileKind kind = S_ISREG(info.st_mode)   ? FileKind::kRegular
                  : S_ISDIR(info.st_mode) ? FileKind::kDirectory
                                          : FileKind::kOther;
  return {kind, IdentityOf(info)};
}

std::vector<std::string> PosixFileSystem::ListDirectory(const std::string& directory) {
  std::vector<std::string> names;
  DIR* listing = opendir(directory.c_str());
  if (listing == nullptr) return names;
  while (dirent* entry = readdir(listing)) {
    // The name is copied at once, as the next readdir may overwrite the entry.
    std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(std::move(name));
  }
  closedir(listing);
  // readdir promises no order; sorting makes the result the same on each run.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace facelist
