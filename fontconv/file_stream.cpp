#include "file_stream.h"

#include <stdio.h>

#include <cerrno>
#include <new>

#include "posix_file_system.h"

namespace fontconv {

FileStream* FileStream::first_ = nullptr;

// The calls the C library makes of a stream of ours. Each sets errno on
// failure, as the library expects of them.
struct StreamCalls {
  static ssize_t Read(void* cookie, char* buffer, std::size_t size) {
    auto& stream = *static_cast<FileStream*>(cookie);
    const IoCount got = stream.files_.Read(stream.fd_, buffer, size);
    if (got.error == 0) return got.count;
    stream.Record(got.error);
    errno = got.error;
    return -1;
  }

  // Writes all of `size` bytes or fails: the library takes a short count
  // for an error anyway.
  static ssize_t Write(void* cookie, const char* buffer, std::size_t size) {
    auto& stream = *static_cast<FileStream*>(cookie);
    std::size_t done = 0;
    while (done < size) {
      const IoCount put = stream.files_.Write(stream.fd_, buffer + done, size - done);
      // A write that takes nothing means no room is left.
      const int error = put.error != 0 ? put.error : put.count == 0 ? ENOSPC : 0;
      if (error != 0) {
        stream.Record(error);
        errno = error;
        return -1;
      }
      done += static_cast<std::size_t>(put.count);
    }
    return static_cast<ssize_t>(size);
  }

  // A failed seek is no fault of the stream: a pipe is asked whether it
  // can seek, and says no.
  static int Seek(void* cookie, off64_t* offset, int whence) {
    auto& stream = *static_cast<FileStream*>(cookie);
    const FilePosition at = stream.files_.Seek(stream.fd_, *offset, whence);
    if (at.error != 0) {
      errno = at.error;
      return -1;
    }
    *offset = at.offset;
    return 0;
  }

  static int Close(void* cookie) {
    auto& stream = *static_cast<FileStream*>(cookie);
    if (!stream.owned_ || stream.fd_ < 0) return 0;
    const int error = stream.files_.Close(stream.fd_);
    stream.fd_ = -1;
    if (error == 0) return 0;
    stream.Record(error);
    errno = error;
    return -1;
  }
};

std::unique_ptr<FileStream> FileStream::Make(FileSystem& files, int fd, Use use, bool owned,
                                             int pending) {
  std::unique_ptr<FileStream> made(new (std::nothrow) FileStream(files, fd, owned));
  if (made == nullptr) return nullptr;
  const cookie_io_functions_t calls = {
      StreamCalls::Read, StreamCalls::Write, StreamCalls::Seek, StreamCalls::Close};
  const char* mode = use == Use::kRead ? "rb" : use == Use::kWrite ? "wb" : "w+b";
  made->stream_ = fopencookie(made.get(), mode, calls);
  if (made->stream_ == nullptr) {
    made->owned_ = false;  // the caller keeps its descriptor when nothing was made
    return nullptr;
  }
  if (pending >= 0) std::ungetc(pending, made->stream_);
  made->next_ = first_;
  first_ = made.get();
  return made;
}

FileStream::~FileStream() { Close(); }

void FileStream::Record(int error) {
  if (error_ == 0) error_ = error;
}

int FileStream::Flush() {
  if (stream_ != nullptr && std::fflush(stream_) != 0) Record(EIO);
  return error_;
}

int FileStream::Close() {
  if (stream_ == nullptr) return error_;
  std::FILE* stream = stream_;
  stream_ = nullptr;
  for (FileStream** link = &first_; *link != nullptr; link = &(*link)->next_) {
    if (*link == this) {
      *link = next_;
      break;
    }
  }
  // Any failure of the last writes or of the close is recorded on the way.
  if (std::fclose(stream) != 0) Record(EIO);
  return error_;
}

FileFacts FactsOf(std::FILE* stream) {
  for (const FileStream* ours = FileStream::first_; ours != nullptr; ours = ours->next_) {
    if (ours->stream_ != stream) continue;
    if (ours->fd_ < 0) break;
    return ours->files_.StatOpen(ours->fd_);
  }
  // A stream not made here: a test's, or the library's own.
  const int fd = stream != nullptr ? fileno(stream) : -1;
  if (fd >= 0) return PosixFileSystem().StatOpen(fd);
  FileFacts facts;
  facts.error = EBADF;
  return facts;
}

}  // namespace fontconv
