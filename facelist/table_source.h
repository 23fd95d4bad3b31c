#pragma once
// Where the bytes of a width table come from: a narrow interface, so that
// tests can hand in tables held in memory or reads that fail.
#include <cstdint>
#include <span>
#include <string>

namespace facelist {

class TableSource {
 public:
  virtual ~TableSource() = default;

  // The size of the table in bytes, taken once when it was opened.
  virtual uint64_t Size() const = 0;

  // Reads up to `into.size()` bytes from `offset`. Returns the number read,
  // fewer only at the end of the file, or -1 when the read fails.
  virtual int64_t ReadAt(uint64_t offset, std::span<uint8_t> into) = 0;
};

// The DOS error code of a failed open, as the messages tell them apart.
enum class OpenError {
  None = 0,
  FileNotFound = 2,
  PathNotFound = 3,
  AccessDenied = 5,
  Other = 255
};

// A width table on disk, read with positioned reads.
class FileTableSource : public TableSource {
 public:
  FileTableSource() = default;
  ~FileTableSource() override;
  FileTableSource(const FileTableSource&) = delete;
  FileTableSource& operator=(const FileTableSource&) = delete;

  // Opens `path` for reading. Only an ordinary file (or a link to one) is a
  // table: a directory gives AccessDenied and a device or pipe Other, without
  // waiting on it. Returns OpenError::None on success.
  OpenError Open(const std::string& path);

  uint64_t Size() const override { return size_; }
  int64_t ReadAt(uint64_t offset, std::span<uint8_t> into) override;

  // True when `path` names the open table itself (also through a link).
  bool IsSameFile(const std::string& path) const;

 private:
  int fd_ = -1;
  uint64_t size_ = 0;
  uint64_t device_ = 0;
  uint64_t inode_ = 0;
};

// The DOS code for errno `err` from opening `path`: a missing file is 2, but 3
// when a directory on its way is missing too.
OpenError OpenErrorOf(int err, const std::string& path);

}  // namespace facelist
