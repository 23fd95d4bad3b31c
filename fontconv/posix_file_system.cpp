#include "posix_file_system.h"

#include <fcntl.h>
#include <poll.h>
#include <stdio.h>
#include <sys/random.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <thread>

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

FileFacts FactsOfOpen(int fd) {
  struct stat status {};
  if (::fstat(fd, &status) != 0) return Failed(errno);
  return FactsFrom(status);
}

// Opens `path` with `flags`, and tells what the descriptor names.
OpenedFile OpenWithFacts(const std::string& path, int flags, mode_t mode = 0) {
  OpenedFile opened;
  if (Unusable(path)) {
    opened.error = ENOENT;
    return opened;
  }
  opened.fd = OpenRetrying(path.c_str(), flags, mode);
  if (opened.fd < 0) {
    opened.error = errno;
    return opened;
  }
  opened.facts = FactsOfOpen(opened.fd);
  return opened;
}

// The permission bits of a new file: 0666 less the umask, which can only be
// read by setting it.
mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// How long a named pipe may wait for the program at its other end.
constexpr std::chrono::milliseconds kPeerWait{1000};
constexpr std::chrono::milliseconds kPeerRetry{10};

// Takes O_NONBLOCK off again, once the open it was for is done.
int Blocking(int fd) {
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) < 0) return errno;
  return 0;
}

// Waits for a writer on the pipe open as `fd` (without blocking) until the
// deadline. Returns 0 when there is one, or was (the pipe then holds data or
// its end), with `pending` set when a byte had to be read to tell; ENXIO
// when there is none.
int AwaitWriter(int fd, int& pending) {
  const auto deadline = std::chrono::steady_clock::now() + kPeerWait;
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    pollfd ready{fd, POLLIN, 0};
    const int events = ::poll(&ready, 1, left.count() > 0 ? static_cast<int>(left.count()) : 0);
    if (events > 0) return 0;
    if (events < 0 && errno == EINTR) continue;
    break;
  }
  // A writer that has opened the pipe but not yet written shows only here:
  // an empty pipe reads as "try again" while it has one, as its end without.
  unsigned char byte;
  const ssize_t got = ::read(fd, &byte, 1);
  if (got == 1) {
    pending = byte;
    return 0;
  }
  return got < 0 && errno == EAGAIN ? 0 : ENXIO;
}

// Opens for writing, retrying while a named pipe has no reader, until the
// deadline.
int OpenAwaitingReader(const char* path, int flags, mode_t mode) {
  const auto deadline = std::chrono::steady_clock::now() + kPeerWait;
  for (;;) {
    const int fd = OpenRetrying(path, flags | O_NONBLOCK, mode);
    if (fd >= 0 || errno != ENXIO || std::chrono::steady_clock::now() >= deadline) return fd;
    std::this_thread::sleep_for(kPeerRetry);
  }
}

// Six letters or digits that no other run is likely to pick.
std::string HiddenName(const std::string& folder) {
  constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  static unsigned counter = 0;
  unsigned char random[6] = {};
  if (::getrandom(random, sizeof random, GRND_NONBLOCK) != sizeof random) {
    for (unsigned char& byte : random) byte = static_cast<unsigned char>(::getpid() + ++counter);
  }
  std::string name = folder + "/.fontconv-";
  for (unsigned char byte : random) name += kLetters[byte % (sizeof kLetters - 1)];
  return name;
}

}  // namespace

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

OpenedFile PosixFileSystem::OpenForReading(const std::string& path) {
  // Without O_NONBLOCK a named pipe would hold the open until a writer came.
  OpenedFile opened = OpenWithFacts(path, O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (opened.fd < 0) return opened;
  opened.error = opened.facts.error;
  if (opened.error == 0 && opened.facts.IsDirectory()) opened.error = EISDIR;
  if (opened.error == 0 && opened.facts.IsPipe()) {
    opened.error = AwaitWriter(opened.fd, opened.pending);
  }
  if (opened.error == 0) opened.error = Blocking(opened.fd);
  if (opened.error != 0) {
    ::close(opened.fd);
    opened.fd = -1;
    return opened;
  }
  if (opened.facts.IsRegular()) ::posix_fadvise(opened.fd, 0, 0, POSIX_FADV_SEQUENTIAL);
  return opened;
}

OpenedFile PosixFileSystem::OpenForWriting(const std::string& path, bool create) {
  OpenedFile opened;
  if (Unusable(path)) {
    opened.error = ENOENT;
    return opened;
  }
  const int flags = O_WRONLY | O_CLOEXEC | O_NOCTTY | (create ? O_CREAT : 0);
  const int fd = OpenAwaitingReader(path.c_str(), flags, 0666);
  if (fd < 0) {
    opened.error = errno;
    // Tells a pipe without a reader from a device that is not there.
    if (opened.error == ENXIO) opened.facts = Stat(path);
    return opened;
  }
  opened.facts = StatOpen(fd);
  opened.error = opened.facts.error != 0 ? opened.facts.error : Blocking(fd);
  if (opened.error != 0) {
    ::close(fd);
    return opened;
  }
  opened.fd = fd;
  return opened;
}

OpenedFile PosixFileSystem::CreateExclusive(const std::string& path) {
  return OpenWithFacts(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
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

OpenedFile PosixFileSystem::CreateUnnamed(const std::string& folder) {
  OpenedFile opened;
  // Naming the file later needs its descriptor as a path; without /proc
  // only a privileged process could do it.
  if (::access("/proc/self/fd", X_OK) != 0) {
    opened.error = EOPNOTSUPP;
    return opened;
  }
  return OpenWithFacts(folder, O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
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

FileFacts PosixFileSystem::StatOpen(int fd) { return FactsOfOpen(fd); }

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

int PosixFileSystem::LinkUnnamed(int fd, const std::string& path) {
  if (Unusable(path)) return ENOENT;
  // AT_EMPTY_PATH needs a privilege that /proc/self/fd does not.
  if (::linkat(fd, "", AT_FDCWD, path.c_str(), AT_EMPTY_PATH) == 0) return 0;
  if (errno != ENOENT && errno != EPERM) return errno;
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  return Result(::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW));
}

int PosixFileSystem::LinkUnnamedHidden(int fd, const std::string& folder, std::string& name) {
  constexpr int kTries = 100;
  int linked = EEXIST;
  for (int attempt = 0; attempt < kTries && linked == EEXIST; ++attempt) {
    name = HiddenName(folder);
    linked = LinkUnnamed(fd, name);
  }
  return linked;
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
