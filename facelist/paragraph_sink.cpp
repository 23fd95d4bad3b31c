#include "paragraph_sink.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace facelist {

namespace {
constexpr std::size_t kBufferSize = 16384;
}

FileParagraphSink::~FileParagraphSink() {
  if (fd_ >= 0) close(fd_);
}

bool FileParagraphSink::Create(const std::string& path) {
  // O_NONBLOCK keeps a FIFO of that name without a reader from holding the
  // open for ever; writes then block as usual.
  fd_ = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
  if (fd_ < 0) return false;
  int flags = fcntl(fd_, F_GETFL);
  if (flags >= 0) fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK);
  buffer_.reserve(kBufferSize);
  return true;
}

bool FileParagraphSink::Write(std::string_view bytes) {
  if (failed_ || fd_ < 0) return false;
  if (buffer_.size() + bytes.size() > kBufferSize && !Flush()) return false;
  buffer_.append(bytes);
  return true;
}

bool FileParagraphSink::Flush() {
  std::size_t done = 0;
  while (done < buffer_.size()) {
    ssize_t put = write(fd_, buffer_.data() + done, buffer_.size() - done);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) {
      failed_ = true;
      return false;
    }
    done += static_cast<std::size_t>(put);
  }
  buffer_.clear();
  return true;
}

bool FileParagraphSink::Finish() {
  if (fd_ < 0) return false;
  bool written = !failed_ && Flush();
  // Some file systems report a lost write only when the file is closed.
  bool closed = close(fd_) == 0;
  fd_ = -1;
  return written && closed;
}

}  // namespace facelist
