/*
 * Carries out the file services with POSIX and Linux calls, turning each failure into a returned
 * errno where the interface has room for one. Both opening calls accept regular files only and
 * hand back a blocking descriptor, which the caller then owns and must pass to Close. Reads,
 * writes and range copies restart when a signal interrupts them but leave short counts to the
 * caller.
 */
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/file_system.h"

namespace velta {
namespace {

// Only the open itself needs O_NONBLOCK. The other status flags are kept, and nothing is changed
// if they cannot be read.
void ClearNonBlocking(int fd) {
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
}

}  // namespace

OpenedFile PosixFileSystem::OpenForReading(const std::string& path) {
  // O_NONBLOCK keeps a pipe without a writer from hanging the open.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return {-1, errno, 0};
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    // Saved first, because close may overwrite errno.
    const int error = errno;
    ::close(fd);
    return {-1, error, 0};
  }
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    return {-1, EISDIR, 0};
  }
  ClearNonBlocking(fd);
  ::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
  // Keeps just the permission bits: a st_mode of 0100644 gives 0644, and set-user-ID, set-group-ID
  // and sticky bits are dropped.
  return {fd, 0, static_cast<mode_t>(st.st_mode & 0777)};
}

OpenedFile PosixFileSystem::CreateOutput(const std::string& path, mode_t mode) {
  // A pipe or device of that name is no file to write the chapter into: it
  // is refused as access denied, and O_NONBLOCK keeps a pipe without a
  // reader from holding the open for ever.
  struct stat existing {};
  // lstat looks at a symbolic link itself; a link passes this test so that O_NOFOLLOW below
  // refuses it with ELOOP.
  if (::lstat(path.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode) &&
      !S_ISLNK(existing.st_mode)) {
    return {-1, EISDIR, 0};
  }
  const int fd =
      ::open(path.c_str(),
             O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK,
             mode);
  // A pipe without a reader fails a non-blocking open for writing with ENXIO, which is reported as
  // EISDIR like the other refusals here.
  if (fd < 0) return {-1, errno == ENXIO ? EISDIR : errno, 0};
  struct stat st {};
  // Checks the file actually opened, since the name may have come to mean something else after
  // lstat.
  const int error = ::fstat(fd, &st) != 0 ? errno : (S_ISREG(st.st_mode) ? 0 : EISDIR);
  if (error != 0) {
    ::close(fd);
    return {-1, error, 0};
  }
  ClearNonBlocking(fd);
  // The umask, or an older file of this name, would otherwise decide the
  // bits; a file that is not ours to change keeps its own.
  ::fchmod(fd, mode);
  return {fd, 0, mode};
}

IoCount PosixFileSystem::Read(int fd, void* buffer, std::size_t size) {
  for (;;) {
    const ssize_t n = ::read(fd, buffer, size);
    if (n >= 0) return {static_cast<long>(n), 0};
    if (errno != EINTR) return {-1, errno};
  }
}

IoCount PosixFileSystem::Write(int fd, const void* buffer, std::size_t size) {
  for (;;) {
    const ssize_t n = ::write(fd, buffer, size);
    if (n >= 0) return {static_cast<long>(n), 0};
    if (errno != EINTR) return {-1, errno};
  }
}

IoCount PosixFileSystem::CopyRange(int in, int out, std::size_t size) {
  for (;;) {
    // Null offsets make the kernel use and advance both descriptors' own offsets, so repeated
    // calls carry on where the last one stopped.
    const ssize_t n = ::copy_file_range(in, nullptr, out, nullptr, size, 0);
    if (n >= 0) return {static_cast<long>(n), 0};
    if (errno != EINTR) return {-1, errno};
  }
}

void PosixFileSystem::StartWriteback(int fd, std::uint64_t offset, std::uint64_t length) {
  ::sync_file_range(
      fd, static_cast<off_t>(offset), static_cast<off_t>(length), SYNC_FILE_RANGE_WRITE);
}

int PosixFileSystem::Sync(int fd) { return ::fsync(fd) == 0 ? 0 : errno; }

int PosixFileSystem::Close(int fd) { return ::close(fd) == 0 ? 0 : errno; }

int PosixFileSystem::Remove(const std::string& path) {
  return ::unlink(path.c_str()) == 0 ? 0 : errno;
}

int PosixFileSystem::Link(const std::string& from, const std::string& to) {
  return ::link(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

int PosixFileSystem::Rename(const std::string& from, const std::string& to) {
  return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

int PosixFileSystem::SyncDirectoryOf(const std::string& path) {
  const int fd = ::open(DirectoryOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  // The errno is taken before close can change it; a failure of that close is not reported.
  const int result = ::fsync(fd) == 0 ? 0 : errno;
  ::close(fd);
  return result;
}

bool PosixFileSystem::Exists(const std::string& path) {
  struct stat st {};
  // With lstat a dangling symbolic link still counts as existing.
  return ::lstat(path.c_str(), &st) == 0;
}

std::vector<std::string> PosixFileSystem::ListDirectory(const std::string& directory) {
  std::vector<std::string> names;
  DIR* dir = ::opendir(directory.c_str());
  if (dir == nullptr) return names;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  ::closedir(dir);
  // readdir promises no order, so sorting makes the result repeatable.
  std::sort(names.begin(), names.end());
  return names;
}

// Works on the text alone: "a/b.chp" gives "a", "/b.chp" gives "/" and "b.chp" gives ".".
std::string DirectoryOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

}  // namespace velta
