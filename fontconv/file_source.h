#pragma once
// The bytes of an open file, read forward from where it stood when handed
// over. The first bytes, read once to recognise the file's form, are served
// again, so a pipe can be read as well as a file; a range narrows the
// stream to one fork of a wrapper.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>

#include "byte_source.h"

namespace fontconv {

class FileSource : public ByteSource {
 public:
  static constexpr std::size_t kPrefixCapacity = 128;

  explicit FileSource(std::FILE* file) : file_(file) {}
  FileSource(const FileSource&) = delete;
  FileSource& operator=(const FileSource&) = delete;

  // Starts the stream at the file's current position: reads up to 128
  // bytes into the prefix and notes whether the file can seek and, for a
  // regular file, how many bytes lie ahead. Cannot fail; a read error
  // shows as a short prefix.
  void Start();

  const std::uint8_t* Prefix() const { return prefix_; }
  std::size_t PrefixSize() const { return prefix_size_; }
  // Bytes taken from the stream so far, counted from the start.
  std::uint64_t Position() const { return position_; }
  // Bytes from the start to the end of a regular file; nothing for a pipe.
  std::optional<std::uint64_t> Size() const { return size_; }

  // Narrows the stream to the `length` bytes from `start` (counted from the
  // start, not behind the position). Returns false when `start` lies behind
  // the position, or when the file is known to end before the range does.
  bool Narrow(std::uint64_t start, std::uint64_t length);

  std::size_t Read(std::uint8_t* buffer, std::size_t size) override;
  bool Skip(std::uint64_t count) override;
  // For a narrowed stream whose file size is unknown (a pipe), reads to the
  // end of the range to see that it is all there.
  bool CheckRest() override;
  // From the start of the range once narrowed.
  std::uint64_t Offset() const override { return position_ - range_start_; }
  const char* Container() const override { return narrowed_ ? "resource fork" : "file"; }
  // A narrowed range that the file (a pipe) did not hold to its end.
  std::string Fault() const override;

 private:
  std::size_t ReadFile(std::uint8_t* buffer, std::size_t size);
  // Both return how many bytes they passed, fewer than `count` only at the
  // end of the file.
  std::uint64_t SkipFile(std::uint64_t count);
  std::uint64_t ReadThrough(std::uint64_t count);
  // How many of the next `count` bytes lie beyond the prefix, in the file.
  std::uint64_t BeyondPrefix(std::uint64_t count) const;

  std::FILE* file_;
  std::uint8_t prefix_[kPrefixCapacity];
  std::size_t prefix_size_ = 0;
  std::uint64_t position_ = 0;
  std::uint64_t end_ = UINT64_MAX;
  std::uint64_t range_start_ = 0;
  std::optional<std::uint64_t> size_;  // bytes from the start to the file's end
  bool seekable_ = false;
  bool narrowed_ = false;
  bool ended_ = false;
};

}  // namespace fontconv
