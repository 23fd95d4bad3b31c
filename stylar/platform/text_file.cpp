/*
 * Serves a file as decoded bytes, singly or in blocks. Reset opens the path and gives the decoder
 * a callback that reads from the handle; Refill then fetches one block at a time, with next_ and
 * end_ bounding its unread part. Failures go into the shared I/O result.
 */
#include "platform/text_file.h"

#include "platform/dos_codes.h"

namespace stylar {

TextFile::~TextFile() { CloseHandle(); }

void TextFile::CloseHandle() {
  if (handle_ >= 0) files_.Close(handle_);
  handle_ = -1;
  decoder_.Stop();
  // These point into the decoder's block, so they must not outlive it.
  next_ = end_ = block_ = nullptr;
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
  decoder_.KeepOrigins(false);
  int handle = -1;
  const int code = files_.OpenForReading(path_, handle);
  if (code != kDosOk) {
    result_.Set(code);
    return false;
  }
  handle_ = handle;
  // The callback reads through handle_, which must therefore be set before Start.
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

bool TextFile::Refill() {
  if (failed_) return false;
  if (decoder_.NextBlock(next_, end_)) {
    block_ = next_;
    origins_ = decoder_.TakenOrigins();
    return true;
  }
  next_ = end_ = nullptr;
  const int code = decoder_.TakeFailure();
  if (code != kDosOk) {
    // Makes the error stick: it is reported once, and later refills return false until Reset or
    // Assign.
    failed_ = true;
    result_.Set(code);
  }
  return false;
}

// For use when the block is used up: Refill replaces next_, so unread bytes would be lost.
uint8_t TextFile::ReadCharOutside() {
  if (handle_ < 0) {
    result_.Set(kDosFileNotOpen);
    return kCtrlZ;
  }
  if (!Refill()) return kCtrlZ;
  return *next_++;
}

bool TextFile::TakeBlock(const uint8_t*& begin, const uint8_t*& end, BlockOrigins& origins) {
  if (next_ == end_) {
    if (handle_ < 0) {
      result_.Set(kDosFileNotOpen);
      return false;
    }
    if (!Refill()) return false;
  }
  begin = next_;
  end = end_;
  // If 10 bytes of the block were already read, the origins start at its offset 10.
  origins = origins_.From(static_cast<std::size_t>(next_ - block_));
  next_ = end_;
  return true;
}

bool TextFile::AtEndOutside() {
  if (handle_ < 0 || failed_) return true;
  return !Refill() || *next_ == kCtrlZ;
}

}  // namespace stylar
