#include "fakes.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace velta::testing {

OpenedFile FaultyFileSystem::CreateOutput(const std::string& path, mode_t mode) {
  const OpenedFile created = PosixFileSystem::CreateOutput(path, mode);
  // A create that gave a negative descriptor leaves this unset, so the next create can still
  // become the output.
  if (output_fd_ < 0) output_fd_ = created.fd;
  return created;
}

IoCount FaultyFileSystem::Read(int fd, void* buffer, std::size_t size) {
  if (fault == Fault::kRead) {
    if (read_ >= fault_after) return {-1, EIO};
    // Shortening the read makes the failure fall exactly at fault_after. With fault_after 10 and
    // reads of 8 from a longer file, the calls give 8, then 2, then EIO. read_ counts all
    // descriptors together.
    size = std::min<std::size_t>(size, static_cast<std::size_t>(fault_after - read_));
  }
  const IoCount got = PosixFileSystem::Read(fd, buffer, size);
  if (got.count > 0) read_ += got.count;
  return got;
}

IoCount FaultyFileSystem::Write(int fd, const void* buffer, std::size_t size) {
  if ((fault == Fault::kWrite || fault == Fault::kShortWrite) && fd == output_fd_) {
    if (written_ >= fault_after)
      return fault == Fault::kWrite ? IoCount{-1, ENOSPC} : IoCount{0, 0};
    size = std::min<std::size_t>(size, static_cast<std::size_t>(fault_after - written_));
  }
  const IoCount put = PosixFileSystem::Write(fd, buffer, size);
  if (put.count > 0 && fd == output_fd_) written_ += put.count;
  return put;
}

IoCount FaultyFileSystem::CopyRange(int in, int out, std::size_t size) {
  if (!kernel_copy || fault == Fault::kRead || fault == Fault::kWrite ||
      fault == Fault::kShortWrite) {
    return {-1, EXDEV};  // keeps every byte on the counted path
  }
  return PosixFileSystem::CopyRange(in, out, size);
}

void FaultyFileSystem::StartWriteback(int fd, std::uint64_t offset, std::uint64_t length) {
  if (to_disk) PosixFileSystem::StartWriteback(fd, offset, length);
}

int FaultyFileSystem::Sync(int fd) {
  if (fault == Fault::kSync) return EIO;
  return to_disk ? PosixFileSystem::Sync(fd) : 0;
}

int FaultyFileSystem::Close(int fd) {
  // The real close comes first, so the descriptor is released even when EIO is reported.
  const int closed = PosixFileSystem::Close(fd);
  if (fault == Fault::kClose && fd == output_fd_) return EIO;
  return closed;
}

int FaultyFileSystem::Remove(const std::string& path) {
  // Names with another ending still go to the real remove, so a file such as ch2.$$$ can be
  // cleared away under this fault.
  if (fault == Fault::kRemove && path.ends_with("$HP")) return EACCES;
  return PosixFileSystem::Remove(path);
}

int FaultyFileSystem::Link(const std::string& from, const std::string& to) {
  if (fault == Fault::kLink) return EACCES;
  if (fault == Fault::kLinkUnsupported) return EPERM;
  return PosixFileSystem::Link(from, to);
}

int FaultyFileSystem::Rename(const std::string& from, const std::string& to) {
  if (fault == Fault::kRename) return EACCES;
  return PosixFileSystem::Rename(from, to);
}

int FaultyFileSystem::SyncDirectoryOf(const std::string& path) {
  return to_disk ? PosixFileSystem::SyncDirectoryOf(path) : 0;
}

std::string MemoryFileSystem::Contents(const std::string& path) const {
  const auto file = files_.find(path);
  return file == files_.end() ? std::string() : file->second;
}

std::vector<std::string> MemoryFileSystem::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, bytes] : files_) names.push_back(name);
  return names;
}

MemoryFileSystem::OpenFile* MemoryFileSystem::Opened(int fd, bool writing) {
  const auto open = open_.find(fd);
  // A descriptor opened for the other direction counts as not open, so reading from an output
  // gives EBADF. The pointer leads into the map and holds until Close erases the entry.
  if (open == open_.end() || open->second.writing != writing) return nullptr;
  return &open->second;
}

OpenedFile MemoryFileSystem::OpenForReading(const std::string& path) {
  if (!files_.contains(path)) return {-1, ENOENT, 0};
  open_[next_fd_] = {path, 0, false};
  return {next_fd_++, 0, 0644};
}

OpenedFile MemoryFileSystem::CreateOutput(const std::string& path, mode_t mode) {
  ++changes;
  files_[path].clear();
  open_[next_fd_] = {path, 0, true};
  return {next_fd_++, 0, mode};
}

IoCount MemoryFileSystem::Read(int fd, void* buffer, std::size_t size) {
  OpenFile* open = Opened(fd, false);
  if (open == nullptr) return {-1, EBADF};
  if (open->offset >= reads_fail_from) return {-1, EIO};
  const std::string& bytes = files_[open->path];
  // CreateOutput may have emptied the file since it was opened; the inner min keeps the unsigned
  // subtraction from wrapping and leaves 0 bytes to read.
  const std::size_t left = bytes.size() - std::min(open->offset, bytes.size());
  // For a 10-byte file with read_size 4 and reads_fail_from 6, large reads give 4, then 2, then
  // EIO.
  const std::size_t count = std::min({size, read_size, left, reads_fail_from - open->offset});
  std::memcpy(buffer, bytes.data() + open->offset, count);
  open->offset += count;
  return {static_cast<long>(count), 0};
}

IoCount MemoryFileSystem::Write(int fd, const void* buffer, std::size_t size) {
  OpenFile* open = Opened(fd, true);
  if (open == nullptr) return {-1, EBADF};
  std::string& bytes = files_[open->path];
  if (bytes.size() >= room) return full_moves_nothing ? IoCount{0, 0} : IoCount{-1, ENOSPC};
  // With room 10 and 8 bytes held, a write of 5 takes 2; the next write finds the file full.
  const std::size_t count = std::min(size, room - bytes.size());
  bytes.append(static_cast<const char*>(buffer), count);
  return {static_cast<long>(count), 0};
}

IoCount MemoryFileSystem::CopyRange(int in, int out, std::size_t size) {
  OpenFile* from = Opened(in, false);
  OpenFile* to = Opened(out, true);
  if (from == nullptr || to == nullptr) return {-1, EBADF};
  if (!kernel_copy) return {-1, EXDEV};
  if (from->offset >= reads_fail_from) return {-1, EIO};
  const std::string& source = files_[from->path];
  std::string& target = files_[to->path];
  if (target.size() >= room) return {-1, ENOSPC};
  const std::size_t left = source.size() - std::min(from->offset, source.size());
  const std::size_t count =
      std::min({size, left, reads_fail_from - from->offset, room - target.size()});
  target.append(source, from->offset, count);
  from->offset += count;
  return {static_cast<long>(count), 0};
}

int MemoryFileSystem::Sync(int fd) { return open_.contains(fd) ? 0 : EBADF; }

int MemoryFileSystem::Close(int fd) { return open_.erase(fd) == 1 ? 0 : EBADF; }

int MemoryFileSystem::Remove(const std::string& path) {
  ++changes;
  return files_.erase(path) == 1 ? 0 : ENOENT;
}

int MemoryFileSystem::Link(const std::string& from, const std::string& to) {
  ++changes;
  if (!files_.contains(from)) return ENOENT;
  if (files_.contains(to)) return EEXIST;
  files_[to] = files_[from];  // a copy: no test here writes a file through two names
  return 0;
}

int MemoryFileSystem::Rename(const std::string& from, const std::string& to) {
  ++changes;
  const auto file = files_.find(from);
  if (file == files_.end()) return ENOENT;
  // Taking the bytes out and erasing the old entry before storing the new one keeps the contents
  // when from and to are the same name.
  std::string bytes = std::move(file->second);
  files_.erase(file);
  files_[to] = std::move(bytes);
  return 0;
}

bool MemoryFileSystem::Exists(const std::string& path) {
  if (files_.contains(path)) return true;
  const std::string prefix = path + "/";
  // Names are sorted, so if any begins with the prefix, the first one not below it does. The slash
  // keeps "a" from matching "ab/x".
  const auto after = files_.lower_bound(prefix);
  return after != files_.end() && after->first.starts_with(prefix);
}

std::vector<std::string> MemoryFileSystem::ListDirectory(const std::string& directory) {
  std::vector<std::string> names;
  const std::string prefix = directory == "." ? "" : directory + "/";
  for (const auto& [name, bytes] : files_) {
    if (!name.starts_with(prefix)) continue;
    const std::string rest = name.substr(prefix.size());
    // With files a/b and a/c/d, listing a gives b alone: c/d still holds a slash and is skipped,
    // so subdirectories are not named.
    if (!rest.empty() && rest.find('/') == std::string::npos) names.push_back(rest);
  }
  return names;
}

int ScriptedConsole::ReadKeyWithEcho() {
  if (next_ >= keys_.size()) return -1;
  const char key = keys_[next_++];
  printed.push_back(key);
  // The cast keeps a byte of FFh at 255, apart from the -1 that means the script has ended.
  return static_cast<unsigned char>(key);
}

}  // namespace velta::testing
