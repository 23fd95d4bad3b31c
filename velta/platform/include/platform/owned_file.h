// A descriptor of the file system that closes itself, so that no path of a
// run can leave one open.
#pragma once

#include <utility>

#include "platform/file_system.h"

namespace velta {

class OwnedFile {
 public:
  OwnedFile(FileSystem& files, int fd) : files_(&files), fd_(fd) {}
  OwnedFile(OwnedFile&& other) noexcept : files_(other.files_), fd_(std::exchange(other.fd_, -1)) {}
  OwnedFile& operator=(OwnedFile&&) = delete;
  OwnedFile(const OwnedFile&) = delete;
  OwnedFile& operator=(const OwnedFile&) = delete;
  ~OwnedFile() { Close(); }

  // The descriptor, or -1 once closed.
  int Descriptor() const { return fd_; }

  // Closes now; 0, or the errno of a close that failed (which can be the
  // first report of a lost write). A second call does nothing and gives 0.
  int Close() {
    if (fd_ < 0) return 0;
    return files_->Close(std::exchange(fd_, -1));
  }

 private:
  FileSystem* files_;
  int fd_;
};

}  // namespace velta
