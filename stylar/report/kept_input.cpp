#include "report/kept_input.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/dos_codes.h"

namespace stylar {

namespace {

// A file for the bytes beyond memory in TMPDIR (/tmp when it is unset or
// empty), without a name from the start where the file system allows it, or
// else unlinked as soon as it is made: nobody else can open it, and not even
// a kill leaves it behind. Null when it cannot be made.
std::FILE* OpenSpillFile() {
  const char* tmpdir = std::getenv("TMPDIR");
  const std::string dir = tmpdir != nullptr && *tmpdir != '\0' ? tmpdir : "/tmp";
  int fd = ::open(dir.c_str(), O_TMPFILE | O_RDWR | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) {
    std::string pattern = dir + "/.stylar-XXXXXX";
    fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd >= 0) ::unlink(pattern.c_str());
  }
  if (fd < 0) return nullptr;
  std::FILE* file = ::fdopen(fd, "w+b");
  if (file == nullptr) ::close(fd);
  return file;
}

}  // namespace

KeptInput::~KeptInput() {
  if (spill_ != nullptr) std::fclose(spill_);  // nameless: gone as it closes
  if (owned_) files_.Close(handle_);
}

int KeptInput::ReadAt(uint64_t offset, uint8_t* buffer, int size, int& count) {
  count = 0;
  if (size <= 0) return kDosOk;
  while (offset >= kept_) {
    if (failure_ != kDosOk) return failure_;
    if (ended_) return kDosOk;
    Pull(size);
  }
  return CopyOut(offset, buffer, size, count);
}

bool KeptInput::Pull(int size) {
  std::vector<uint8_t> block(static_cast<std::size_t>(size));
  int got = 0;
  const int code = files_.Read(handle_, block.data(), size, got);
  if (code != kDosOk) {
    failure_ = code;
    return false;
  }
  if (got <= 0) {
    ended_ = true;
    return false;
  }
  return Keep(block.data(), static_cast<std::size_t>(got));
}

bool KeptInput::Keep(const uint8_t* bytes, std::size_t size) {
  const std::size_t to_memory =
      kept_ < kMemoryBytes ? std::min<std::size_t>(size, kMemoryBytes - kept_) : 0;
  head_.insert(head_.end(), bytes, bytes + to_memory);
  kept_ += to_memory;
  const std::size_t to_file = size - to_memory;
  if (to_file == 0) return true;
  if (spill_ == nullptr) spill_ = OpenSpillFile();
  if (spill_ == nullptr || std::fseek(spill_, 0, SEEK_END) != 0 ||
      std::fwrite(bytes + to_memory, 1, to_file, spill_) != to_file) {
    failure_ = kDosDiskWriteError;
    return false;
  }
  kept_ += to_file;
  return true;
}

int KeptInput::CopyOut(uint64_t offset, uint8_t* buffer, int size, int& count) {
  const auto wanted = static_cast<uint64_t>(size);
  const uint64_t end = std::min(kept_, offset + wanted);
  if (offset < kMemoryBytes) {
    const uint64_t stop = std::min<uint64_t>(end, head_.size());
    std::copy(head_.begin() + static_cast<std::ptrdiff_t>(offset),
              head_.begin() + static_cast<std::ptrdiff_t>(stop),
              buffer);
    count = static_cast<int>(stop - offset);
    return kDosOk;
  }
  const uint64_t from = offset - kMemoryBytes;
  if (std::fseek(spill_, static_cast<long>(from), SEEK_SET) != 0) return kDosDiskReadError;
  const std::size_t got = std::fread(buffer, 1, static_cast<std::size_t>(end - offset), spill_);
  if (got != end - offset) return kDosDiskReadError;
  count = static_cast<int>(got);
  return kDosOk;
}

}  // namespace stylar
