/*
 * Keeps files and stream text in memory and makes chosen operations fail on cue. An open hands out
 * a descriptor that leads to a name, and the name to its contents, so emptying, writing and
 * closing need an open descriptor and otherwise give EBADF. The fault layer records a call before
 * it passes it on or fails it. A stream with an error set keeps nothing of the write.
 */
#include "fakes.h"

#include <cerrno>

namespace calendar::testing {

OpenedFile MemoryFileSystem::OpenForWriting(const std::string& name) {
  if (name.empty()) return OpenedFile{-1, ENOENT};
  if (name.back() == '/') return OpenedFile{-1, EISDIR};
  files[name];  // created empty when missing, kept otherwise
  ++open_count;
  open_[next_fd_] = name;
  return OpenedFile{next_fd_++, 0};
}

int MemoryFileSystem::Empty(int fd) {
  const auto it = open_.find(fd);
  if (it == open_.end()) return EBADF;
  files[it->second].clear();
  return 0;
}

int MemoryFileSystem::Write(int fd, std::string_view bytes) {
  const auto it = open_.find(fd);
  if (it == open_.end()) return EBADF;
  files[it->second] += bytes;
  return 0;
}

int MemoryFileSystem::Close(int fd) { return open_.erase(fd) == 1 ? 0 : EBADF; }

OpenedFile FaultyFileSystem::OpenForWriting(const std::string& name) {
  calls.push_back("open " + name);
  if (failing == Step::kOpen) return OpenedFile{-1, error};
  return inner_.OpenForWriting(name);
}

int FaultyFileSystem::Empty(int fd) {
  calls.push_back("empty");
  // The inner file is emptied even when failure is reported, so its old contents are gone either
  // way.
  const int result = inner_.Empty(fd);
  return failing == Step::kEmpty ? error : result;
}

int FaultyFileSystem::Write(int fd, std::string_view bytes) {
  calls.push_back("write");
  if (failing != Step::kWrite) return inner_.Write(fd, bytes);
  // With a limit of 1000 and 990 bytes counted, room is 10: a write of 30 stores its first 10
  // bytes and returns the error.
  const long room = write_fails_after > written_ ? write_fails_after - written_ : 0;
  if (static_cast<size_t>(room) >= bytes.size()) {
    written_ += static_cast<long>(bytes.size());
    return inner_.Write(fd, bytes);
  }
  written_ = write_fails_after;
  if (room > 0) inner_.Write(fd, bytes.substr(0, static_cast<size_t>(room)));
  return error;
}

int FaultyFileSystem::Close(int fd) {
  calls.push_back("close");
  // The inner descriptor is released even when the close is reported as failed.
  const int result = inner_.Close(fd);
  return failing == Step::kClose ? error : result;
}

int FakeSystem::WriteOutput(std::string_view bytes) {
  if (output_error != 0) return output_error;
  out += bytes;
  return 0;
}

int FakeSystem::WriteError(std::string_view bytes) {
  if (error_error != 0) return error_error;
  err += bytes;
  return 0;
}

}  // namespace calendar::testing
