#include "platform/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/dos_codes.h"
#include "platform/dos_files.h"

namespace stylar {

TextFile::~TextFile() {
  if (fd_ >= 0) ::close(fd_);
}

void TextFile::Assign(const std::string& path) {
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
  path_ = path;
  assigned_ = true;
  failed_ = false;
  pos_ = len_ = 0;
}

bool TextFile::Reset() {
  if (!assigned_) {
    result_.Set(kDosFileNotAssigned);
    return false;
  }
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
  failed_ = false;
  pos_ = len_ = 0;
  // Non-blocking so that a pipe put in the document's place cannot hang the
  // open; only regular files are then kept.
  int fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    result_.Set(DosCodeForOpen(errno, path_));
    return false;
  }
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    result_.Set(kDosAccessDenied);
    return false;
  }
  int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  fd_ = fd;
  return true;
}

void TextFile::Close() {
  if (fd_ < 0) {
    result_.Set(kDosFileNotOpen);
    return;
  }
  ::close(fd_);
  fd_ = -1;
  pos_ = len_ = 0;
}

bool TextFile::Fill() {
  if (fd_ < 0 || failed_) return false;
  for (;;) {
    ssize_t n = ::read(fd_, buffer_, sizeof buffer_);
    if (n > 0) {
      pos_ = 0;
      len_ = static_cast<int>(n);
      return true;
    }
    if (n == 0) return false;
    if (errno == EINTR) continue;
    failed_ = true;
    result_.Set(DosCodeFromErrno(errno, true));
    return false;
  }
}

uint8_t TextFile::ReadChar() {
  if (fd_ < 0) {
    result_.Set(kDosFileNotOpen);
    return kCtrlZ;
  }
  if (pos_ >= len_ && !Fill()) return kCtrlZ;
  return buffer_[pos_++];
}

bool TextFile::AtEnd() {
  if (fd_ < 0 || failed_) return true;
  if (pos_ >= len_ && !Fill()) return true;
  return buffer_[pos_] == kCtrlZ;
}

}  // namespace stylar
