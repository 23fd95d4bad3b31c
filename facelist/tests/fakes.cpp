/*
 * Lets tests make reads, writes and closes fail at a chosen point. FaultyFileSystem hands its
 * calls on to PosixFileSystem and steps in by offset, byte count or descriptor; Write and Close
 * know the output by the descriptor that CreateOutput stored, so faults on it start only after
 * that call.
 */
#include "fakes.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace facelist::testing {

IoCount FaultyFileSystem::ReadAt(int fd, uint64_t offset, void* buffer, std::size_t size) {
  // The end of the request counts, not the bytes present: a large buffer can fail even on a short
  // file.
  if (offset + size > reads_fail_from) return {-1, EIO};
  return PosixFileSystem::ReadAt(fd, offset, buffer, size);
}

OpenedFile FaultyFileSystem::CreateOutput(const std::string& path) {
  OpenedFile created = PosixFileSystem::CreateOutput(path);
  output_fd_ = created.fd;
  return created;
}

IoCount FaultyFileSystem::Write(int fd, const void* buffer, std::size_t size) {
  if (fd == output_fd_) {
    if (written_ >= writes_fail_after)
      return write_error != 0 ? IoCount{-1, write_error} : IoCount{0, 0};
    // Shortens the write that crosses the limit: with a limit of 10 and 8 bytes written, a write
    // of 5 is cut to 2.
    size = static_cast<std::size_t>(std::min<uint64_t>(size, writes_fail_after - written_));
  }
  IoCount put = PosixFileSystem::Write(fd, buffer, size);
  if (fd == output_fd_ && put.count > 0) written_ += static_cast<uint64_t>(put.count);
  return put;
}

int FaultyFileSystem::Close(int fd) {
  int closed = PosixFileSystem::Close(fd);
  if (close_fails && fd == output_fd_) return EIO;
  return closed;
}

int64_t MemorySource::ReadAt(uint64_t offset, std::span<uint8_t> into) {
  if (offset + into.size() > fail_from_) return -1;
  if (offset >= bytes_.size()) return 0;
  std::size_t count = std::min<std::size_t>(into.size(), bytes_.size() - offset);
  std::memcpy(into.data(), bytes_.data() + offset, count);
  return static_cast<int64_t>(count);
}

bool StringSink::Write(std::string_view bytes) {
  // Failure sticks: after one refused write, a shorter one that would fit is refused too.
  if (failed_ || text.size() + bytes.size() > capacity_) {
    failed_ = true;
    return false;
  }
  text.append(bytes);
  writes.emplace_back(bytes);
  return true;
}

int FakeSystem::WriteOutput(std::string_view text) {
  if (output_fails != 0) return output_fails;
  output.append(text);
  return 0;
}

}  // namespace facelist::testing
