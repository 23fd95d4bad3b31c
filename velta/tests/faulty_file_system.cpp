/*
 * Hands each call to the real file system unless the armed fault steps in. Bytes read are counted
 * over all descriptors, bytes written only on the first output created, and these totals are held
 * against fault_after. Neither the totals nor the remembered descriptor is ever reset, so an
 * object used for several runs carries them along.
 */
#include "faulty_file_system.h"

#include <algorithm>
#include <cerrno>

namespace velta::testing {

OpenedFile FaultyFileSystem::OpenForReading(const std::string& path) {
  return PosixFileSystem().OpenForReading(path);
}

OpenedFile FaultyFileSystem::CreateOutput(const std::string& path, mode_t mode) {
  const OpenedFile created = PosixFileSystem().CreateOutput(path, mode);
  if (output_fd_ < 0) output_fd_ = created.fd;  // the first one is the merged output
  return created;
}

IoCount FaultyFileSystem::Read(int fd, void* buffer, std::size_t size) {
  if (fault == Fault::kRead) {
    if (read_ >= fault_after) return {-1, EIO};
    // Shortens the request so that exactly fault_after bytes pass: with 3, a request for a full
    // buffer returns at most 3 bytes, and once they are used up reads give EIO.
    size = std::min<std::size_t>(size, static_cast<std::size_t>(fault_after - read_));
  }
  const IoCount got = PosixFileSystem().Read(fd, buffer, size);
  if (got.count > 0) read_ += got.count;
  return got;
}

IoCount FaultyFileSystem::Write(int fd, const void* buffer, std::size_t size) {
  if ((fault == Fault::kWrite || fault == Fault::kShortWrite) && fd == output_fd_) {
    // Once the allowance is used up, kWrite reports ENOSPC, while kShortWrite reports no error and
    // a count of 0.
    if (written_ >= fault_after)
      return fault == Fault::kWrite ? IoCount{-1, ENOSPC} : IoCount{0, 0};
    size = std::min<std::size_t>(size, static_cast<std::size_t>(fault_after - written_));
  }
  const IoCount put = PosixFileSystem().Write(fd, buffer, size);
  if (put.count > 0 && fd == output_fd_) written_ += put.count;
  return put;
}

IoCount FaultyFileSystem::CopyRange(int in, int out, std::size_t size) {
  if (!kernel_copy || fault == Fault::kRead || fault == Fault::kWrite ||
      fault == Fault::kShortWrite) {
    return {-1, EXDEV};  // keeps every byte on the counted path
  }
  return PosixFileSystem().CopyRange(in, out, size);
}

void FaultyFileSystem::StartWriteback(int fd, std::uint64_t offset, std::uint64_t length) {
  PosixFileSystem().StartWriteback(fd, offset, length);
}

int FaultyFileSystem::Sync(int fd) {
  if (fault == Fault::kSync) return EIO;
  return PosixFileSystem().Sync(fd);
}

int FaultyFileSystem::Close(int fd) {
  // Really closes the descriptor before reporting the fault, so a test run does not leak it.
  const int closed = PosixFileSystem().Close(fd);
  if (fault == Fault::kClose && fd == output_fd_) return EIO;
  return closed;
}

int FaultyFileSystem::Remove(const std::string& path) {
  // Refuses the backup name alone, so the temporary output can still be cleaned up.
  if (fault == Fault::kRemove && path.ends_with("$HP")) return EACCES;
  return PosixFileSystem().Remove(path);
}

int FaultyFileSystem::Link(const std::string& from, const std::string& to) {
  if (fault == Fault::kLink) return EACCES;
  // link() gives EPERM where the file system has no hard links, which a caller can tell apart from
  // the EACCES above.
  if (fault == Fault::kLinkUnsupported) return EPERM;
  return PosixFileSystem().Link(from, to);
}

int FaultyFileSystem::Rename(const std::string& from, const std::string& to) {
  if (fault == Fault::kRename) return EACCES;
  return PosixFileSystem().Rename(from, to);
}

int FaultyFileSystem::SyncDirectoryOf(const std::string& path) {
  return PosixFileSystem().SyncDirectoryOf(path);
}

bool FaultyFileSystem::Exists(const std::string& path) { return PosixFileSystem().Exists(path); }

std::vector<std::string> FaultyFileSystem::ListDirectory(const std::string& directory) {
  return PosixFileSystem().ListDirectory(directory);
}

}  // namespace velta::testing
