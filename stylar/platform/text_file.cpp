#include "platform/text_file.h"

#include "platform/dos_codes.h"

namespace stylar {

TextFile::~TextFile() { CloseHandle(); }

void TextFile::CloseHandle() {
  if (handle_ >= 0) files_.Close(handle_);
  handle_ = -1;
  pos_ = len_ = 0;
}

void TextFile::Assign(const std::string& path) {
  CloseHandle();
  path_ = path;
  assigned_ = true;
  failed_ = false;
}

bool TextFile::Reset() {
  if (!assigned_) {
    result_.Set(kDosFileNotAssigned);
    return false;
  }
  CloseHandle();
  failed_ = false;
  int handle = -1;
  const int code = files_.OpenForReading(path_, handle);
  if (code != kDosOk) {
    result_.Set(code);
    return false;
  }
  handle_ = handle;
  if (!buffer_) buffer_ = std::make_unique<uint8_t[]>(kBufferSize);
  return true;
}

void TextFile::Close() {
  if (handle_ < 0) {
    result_.Set(kDosFileNotOpen);
    return;
  }
  CloseHandle();
}

bool TextFile::Fill() {
  if (handle_ < 0 || failed_) return false;
  int count = 0;
  const int code = files_.Read(handle_, buffer_.get(), kBufferSize, count);
  if (code != kDosOk) {
    failed_ = true;
    result_.Set(code);
    return false;
  }
  pos_ = 0;
  len_ = count;
  return count > 0;
}

uint8_t TextFile::ReadUnbuffered() {
  if (handle_ < 0) {
    result_.Set(kDosFileNotOpen);
    return kCtrlZ;
  }
  if (pos_ >= len_ && !Fill()) return kCtrlZ;
  return buffer_[pos_++];
}

bool TextFile::AtEndUnbuffered() {
  if (handle_ < 0 || failed_) return true;
  if (pos_ >= len_ && !Fill()) return true;
  return buffer_[pos_] == kCtrlZ;
}

}  // namespace stylar
