/*
 * Collects paragraphs in memory and hands them to the file system in large blocks. The first
 * failed write is remembered in error_, which stops later writes and is what Finish reports.
 */
#include "paragraph_sink.h"

#include <cerrno>

namespace facelist {

namespace {
constexpr std::size_t kBufferSize = 16384;
}

// Closes a file that Finish never reached; bytes still in the buffer are dropped.
FileParagraphSink::~FileParagraphSink() {
  if (fd_ >= 0) files_.Close(fd_);
}

int FileParagraphSink::Create(const std::string& path) {
  OpenedFile created = files_.CreateOutput(path);
  if (created.fd < 0) return created.error;
  fd_ = created.fd;
  buffer_.reserve(kBufferSize);
  return 0;
}

bool FileParagraphSink::Write(std::string_view bytes) {
  if (error_ != 0 || fd_ < 0) return false;
  // With 16380 bytes held, 4 more still fit, but 10 more flush first and then start the buffer
  // anew.
  if (buffer_.size() + bytes.size() > kBufferSize && !Flush()) return false;
  buffer_.append(bytes);
  return true;
}

bool FileParagraphSink::Flush() {
  std::size_t done = 0;
  while (done < buffer_.size()) {
    IoCount put = files_.Write(fd_, buffer_.data() + done, buffer_.size() - done);
    if (put.count <= 0) {
      error_ = put.count < 0 ? put.error : ENOSPC;  // a write that moves nothing: a full disk
      return false;
    }
    done += static_cast<std::size_t>(put.count);
  }
  buffer_.clear();
  return true;
}

int FileParagraphSink::Finish() {
  if (fd_ < 0) return EBADF;
  if (error_ == 0) Flush();
  // Closes even after a failed write, but the earlier error wins over the result of the close.
  int closed = files_.Close(fd_);
  fd_ = -1;
  return error_ != 0 ? error_ : closed;
}

}  // namespace facelist
