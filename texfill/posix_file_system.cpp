#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "file_system.h"

namespace texfill {

namespace {

constexpr size_t kWriteBufferSize = 64 * 1024;

class PosixOutputFile : public OutputFile {
 public:
  // owned: Close closes the descriptor; otherwise it only sends what is left.
  PosixOutputFile(int fd, bool owned)
      : fd_(fd), owned_(owned), buffer_(new char[kWriteBufferSize]) {}
  ~PosixOutputFile() override {
    if (fd_ >= 0 && owned_) close(fd_);
  }

  int Write(std::string_view bytes) override {
    if (error_ != 0) return error_;
    while (!bytes.empty()) {
      size_t room = kWriteBufferSize - used_;
      size_t take = bytes.size() < room ? bytes.size() : room;
      std::copy(bytes.data(), bytes.data() + take, buffer_.get() + used_);
      used_ += take;
      bytes.remove_prefix(take);
      if (used_ == kWriteBufferSize && Drain() != 0) return error_;
    }
    return 0;
  }

  int Close() override {
    if (fd_ < 0) return error_;
    if (error_ == 0) Drain();
    int fd = fd_;
    fd_ = -1;
    // Some file systems report a failed write only when the file is closed.
    if (owned_ && close(fd) != 0 && error_ == 0) error_ = errno;
    return error_;
  }

 private:
  // Writes the whole buffer and empties it. Returns 0, or the errno of the
  // failure, which stays in error_.
  int Drain() {
    size_t done = 0;
    while (done < used_) {
      ssize_t wrote = write(fd_, buffer_.get() + done, used_ - done);
      if (wrote < 0 && errno == EINTR) continue;
      // A descriptor inherited in non-blocking mode: wait for room as a
      // blocking one would.
      if (wrote < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
        pollfd room{fd_, POLLOUT, 0};
        poll(&room, 1, -1);
        continue;
      }
      if (wrote < 0) {
        error_ = errno;
        break;
      }
      // A write that takes nothing means no room is left.
      if (wrote == 0) {
        error_ = ENOSPC;
        break;
      }
      done += static_cast<size_t>(wrote);
    }
    used_ = 0;
    return error_;
  }

  int fd_;
  bool owned_;
  std::unique_ptr<char[]> buffer_;
  size_t used_ = 0;
  int error_ = 0;
};

}  // namespace

OpenedFile PosixFileSystem::Create(const std::string& name, NoReader no_reader) {
  if (name.empty() || name.find('\0') != std::string::npos) return OpenedFile{nullptr, EINVAL};
  // Opened without waiting, a pipe that nobody reads fails with ENXIO; on
  // anything else the flag changes nothing, and it is taken off again below.
  const int no_wait = no_reader == NoReader::kFail ? O_NONBLOCK : 0;
  int fd;
  do {
    fd = open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | no_wait, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return OpenedFile{nullptr, errno};
  if (no_wait != 0) {
    int flags = fcntl(fd, F_GETFL);
    if (flags == -1 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == -1) {
      int error = errno;
      close(fd);
      return OpenedFile{nullptr, error};
    }
  }
  return OpenedFile{std::make_unique<PosixOutputFile>(fd, true), 0};
}

OpenedFile PosixFileSystem::OpenStandardOutput() {
  if (!standard_output_open_) return OpenedFile{nullptr, EBADF};
  return OpenedFile{std::make_unique<PosixOutputFile>(STDOUT_FILENO, false), 0};
}

}  // namespace texfill
