#pragma once
// A width table in a file, read through the file system.
#include <cstdint>
#include <span>
#include <string>

#include "file_system.h"
#include "table_source.h"

namespace facelist {

class FileTableSource : public TableSource {
 public:
  // Reads through `files`, which must outlive the source.
  explicit FileTableSource(FileSystem& files) : files_(files) {}
  ~FileTableSource() override;
  FileTableSource(const FileTableSource&) = delete;
  FileTableSource& operator=(const FileTableSource&) = delete;

  // Opens `path` for reading, in place of a table opened before. Returns 0,
  // or the errno of the failed open (the table opened before stays then).
  int Open(const std::string& path);

  uint64_t Size() const override { return size_; }
  int64_t ReadAt(uint64_t offset, std::span<uint8_t> into) override;

  // Which file the open table is.
  FileIdentity Identity() const { return identity_; }

 private:
  FileSystem& files_;
  int fd_ = -1;
  uint64_t size_ = 0;
  FileIdentity identity_;
};

}  // namespace facelist
