#pragma once
// A width table on disk, and the DOS codes of a failed open.
#include <cstdint>
#include <span>
#include <string>

#include "table_source.h"

namespace facelist {

// The DOS error code of a failed open, as the messages tell them apart.
enum class OpenError {
  kNone = 0,
  kFileNotFound = 2,
  kPathNotFound = 3,
  kAccessDenied = 5,
  kOther = 255
};

// A width table on disk, read with positioned reads.
class FileTableSource : public TableSource {
 public:
  FileTableSource() = default;
  ~FileTableSource() override;
  FileTableSource(const FileTableSource&) = delete;
  FileTableSource& operator=(const FileTableSource&) = delete;

  // Opens `path` for reading. Only an ordinary file (or a link to one) is a
  // table: a directory gives kAccessDenied and a device or pipe kOther, without
  // waiting on it. Returns OpenError::kNone on success.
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

// The DOS code for errno `err` from opening `path`: a missing file is
// kFileNotFound, but kPathNotFound when a directory on its way is missing too.
OpenError OpenErrorOf(int err, const std::string& path);

}  // namespace facelist
