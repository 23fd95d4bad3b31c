#pragma once
// An open file as a C stream whose every read, write and seek goes through
// a FileSystem: the converters read and write C streams, and so meet each
// fault the file system reports, while the stream keeps its reason.

#include <cstdio>
#include <memory>

#include "file_system.h"

namespace fontconv {

class FileStream {
 public:
  enum class Use { kRead, kWrite, kReadWrite };

  // A stream over `fd`; one over -1 fails every call with EBADF. With
  // `owned` the stream closes `fd` when it is closed. A `pending` byte (one
  // already read from `fd`) is the first the stream gives. Returns null
  // when memory is short.
  static std::unique_ptr<FileStream> Make(FileSystem& files, int fd, Use use, bool owned,
                                          int pending = -1);

  FileStream(const FileStream&) = delete;
  FileStream& operator=(const FileStream&) = delete;
  // Closes the stream; a failure then is lost.
  ~FileStream();

  std::FILE* Get() const { return stream_; }
  int Descriptor() const { return fd_; }
  // The reason of the first read, write or close through the stream that
  // failed; 0 while none did.
  int Error() const { return error_; }
  // Sends on what the stream holds. Returns 0, or the reason of the first
  // failure the stream met.
  int Flush();
  // Flushes and closes the stream (and an owned descriptor). Returns 0, or
  // the reason of the first failure the stream met.
  int Close();

 private:
  FileStream(FileSystem& files, int fd, bool owned) : files_(files), fd_(fd), owned_(owned) {}
  void Record(int error);

  friend struct StreamCalls;
  friend FileFacts FactsOf(std::FILE* stream);

  FileSystem& files_;
  int fd_;
  bool owned_;
  std::FILE* stream_ = nullptr;
  int error_ = 0;
  // Every open stream, so that FactsOf can find the file under one.
  FileStream* next_ = nullptr;
  static FileStream* first_;
};

// What the file under `stream` is: for a FileStream as its file system
// tells, for another stream by its descriptor; error EBADF for a stream
// with neither (one in memory).
FileFacts FactsOf(std::FILE* stream);

}  // namespace fontconv
