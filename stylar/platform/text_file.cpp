#include "platform/text_file.h"

#include "platform/dos_codes.h"

namespace stylar {

TextFile::~TextFile() { CloseHandle(); }

void TextFile::CloseHandle() {
  if (handle_ >= 0) files_.Close(handle_);
  handle_ = -1;
  decoder_.Stop();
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
  decoder_.Start([this](uint8_t* buffer, int size, int& count) {
    return files_.Read(handle_, buffer, size, count);
  });
  return true;
}

void TextFile::Close() {
  if (handle_ < 0) {
    result_.Set(kDosFileNotOpen);
    return;
  }
  CloseHandle();
}

int TextFile::Peek() {
  if (failed_) return -1;
  const int c = decoder_.Peek();
  if (c < 0) {
    const int code = decoder_.TakeFailure();
    if (code != kDosOk) {
      failed_ = true;
      result_.Set(code);
    }
  }
  return c;
}

uint8_t TextFile::ReadChar() {
  if (handle_ < 0) {
    result_.Set(kDosFileNotOpen);
    return kCtrlZ;
  }
  const int c = Peek();
  if (c < 0) return kCtrlZ;
  decoder_.Next();
  return static_cast<uint8_t>(c);
}

bool TextFile::AtEnd() {
  if (handle_ < 0 || failed_) return true;
  const int c = Peek();
  return c < 0 || c == kCtrlZ;
}

}  // namespace stylar
