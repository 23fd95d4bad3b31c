#include "posix_file_system.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace fontconv {
namespace {

// Names reach the system as C strings; one with a NUL inside names nothing.
bool Unusable(const std::string& path) { return path.find('\0') != std::string::npos; }

FileFacts FactsFrom(const struct stat& status) {
  FileFacts facts;
  facts.mode = status.st_mode;
  facts.device = status.st_dev;
  facts.inode = status.st_ino;
  facts.size = status.st_size > 0 ? static_cast<std::uint64_t>(status.st_size) : 0;
  return facts;
}

FileFacts Failed(int error) {
  FileFacts facts;
  facts.error = error;
  return facts;
}

int Result(int returned) { return returned == 0 ? 0 : errno; }

int OpenRetrying(const char* path, int flags, mode_t mode = 0) {
  int fd;
  do {
    fd = ::open(path, flags, mode);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

// The permission bits of a new file: 0666 less the umask, which can only be
// read by setting it.
mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

OpenedFile PosixFileSystem::OpenForReading(const std::string& path) {
  OpenedFile opened;
  if (Unusable(path)) {
    opened.error = ENOENT;
    return opened;
  }
  const int fd = OpenRetrying(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    opened.error = errno;
    return opened;
  }
  opened.facts = StatOpen(fd);
  if (opened.facts.error != 0 || opened.facts.IsDirectory()) {
    opened.error = opened.facts.error != 0 ? opened.facts.error : EISDIR;
    ::close(fd);
    return opened;
  }
  if (opened.facts.IsRegular()) ::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
  opened.fd = fd;
  return opened;
}

OpenedFile PosixFileSystem::OpenForWriting(const std::string& path, bool create) {
  OpenedFile opened;
  if (Unusable(path)) {
    opened.error = ENOENT;
    return opened;
  }
  const int flags = O_WRONLY | O_CLOEXEC | O_NOCTTY | (create ? O_CREAT : 0);
  const int fd = OpenRetrying(path.c_str(), flags, 0666);
  if (fd < 0) {
    opened.error = errno;
    return opened;
  }
  opened.facts = StatOpen(fd);
  if (opened.facts.error != 0) {
    opened.error = opened.facts.error;
    ::close(fd);
    return opened;
  }
  opened.fd = fd;
  return opened;
}

OpenedFile PosixFileSystem::CreateTemporary(const std::string& folder, std::string& name) {
  OpenedFile opened;
  std::string pattern = folder + "/.fontconv-XXXXXX";
  if (Unusable(pattern)) {
    opened.error = ENOENT;
    return opened;
  }
  const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (fd < 0) {
    opened.error = errno;
    return opened;
  }
  name = pattern;
  // mkostemp makes the file for its owner alone.
  if (::fchmod(fd, NewFileMode()) != 0) {
    opened.error = errno;
    ::close(fd);
    ::unlink(name.c_str());
    return opened;
  }
  opened.facts = StatOpen(fd);
  opened.fd = fd;
  return opened;
}

IoCount PosixFileSystem::Read(int fd, void* buffer, std::size_t size) {
  for (;;) {
    const ssize_t got = ::read(fd, buffer, size);
    if (got >= 0) return {static_cast<long>(got), 0};
    if (errno != EINTR) return {-1, errno};
  }
}

IoCount PosixFileSystem::Write(int fd, const void* buffer, std::size_t size) {
  for (;;) {
    const ssize_t put = ::write(fd, buffer, size);
    if (put >= 0) return {static_cast<long>(put), 0};
    if (errno != EINTR) return {-1, errno};
  }
}

FilePosition PosixFileSystem::Seek(int fd, std::int64_t offset, int whence) {
  const off_t at = ::lseek(fd, static_cast<off_t>(offset), whence);
  if (at < 0) return {-1, errno};
  return {static_cast<std::int64_t>(at), 0};
}

FileFacts PosixFileSystem::StatOpen(int fd) {
  struct stat status {};
  if (::fstat(fd, &status) != 0) return Failed(errno);
  return FactsFrom(status);
}

int PosixFileSystem::Truncate(int fd) {
  for (;;) {
    if (::ftruncate(fd, 0) == 0) return 0;
    if (errno != EINTR) return errno;
  }
}

int PosixFileSystem::ChangeMode(int fd, mode_t mode) { return Result(::fchmod(fd, mode)); }

int PosixFileSystem::Sync(int fd) { return Result(::fsync(fd)); }

int PosixFileSystem::Close(int fd) {
  // After an interrupted close the descriptor is gone all the same.
  return ::close(fd) == 0 || errno == EINTR ? 0 : errno;
}

int PosixFileSystem::Rename(const std::string& from, const std::string& to) {
  if (Unusable(from) || Unusable(to)) return ENOENT;
  return Result(::rename(from.c_str(), to.c_str()));
}

int PosixFileSystem::RenameNoReplace(const std::string& from, const std::string& to) {
  if (Unusable(from) || Unusable(to)) return ENOENT;
  return Result(::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE));
}

int PosixFileSystem::Link(const std::string& from, const std::string& to) {
  if (Unusable(from) || Unusable(to)) return ENOENT;
  return Result(::link(from.c_str(), to.c_str()));
}

int PosixFileSystem::Remove(const std::string& path) {
  if (Unusable(path)) return ENOENT;
  return Result(::unlink(path.c_str()));
}

int PosixFileSystem::SyncFolder(const std::string& folder) {
  if (Unusable(folder)) return ENOENT;
  const int fd = OpenRetrying(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  const int synced = Result(::fsync(fd));
  ::close(fd);
  return synced;
}

FileFacts PosixFileSystem::Stat(const std::string& path) {
  if (Unusable(path)) return Failed(ENOENT);
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return Failed(errno);
  return FactsFrom(status);
}

FileFacts PosixFileSystem::LinkStat(const std::string& path) {
  if (Unusable(path)) return Failed(ENOENT);
  struct stat status {};
  if (::lstat(path.c_str(), &status) != 0) return Failed(errno);
  return FactsFrom(status);
}

int PosixFileSystem::ReadLink(const std::string& path, std::string& target) {
  if (Unusable(path)) return ENOENT;
  // The system keeps no link longer than a path can be.
  char buffer[4096];
  const ssize_t length = ::readlink(path.c_str(), buffer, sizeof buffer);
  if (length < 0) return errno;
  if (static_cast<std::size_t>(length) == sizeof buffer) return ENAMETOOLONG;
  target.assign(buffer, static_cast<std::size_t>(length));
  return 0;
}

}  // namespace fontconv
