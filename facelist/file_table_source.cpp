/*
 * Keeps one table open at a time and turns the file system's possibly short reads into full ones.
 */
#include "file_table_source.h"

namespace facelist {

FileTableSource::~FileTableSource() {
  if (fd_ >= 0) files_.Close(fd_);
}

int FileTableSource::Open(const std::string& path) {
  OpenedFile opened = files_.OpenForReading(path);
  if (opened.fd < 0) return opened.error;
  if (fd_ >= 0) files_.Close(fd_);
  fd_ = opened.fd;
  size_ = opened.size;
  identity_ = opened.identity;
  return 0;
}

// Comes back short only at the end of the file: 100 bytes wanted at offset 950 of a 1000-byte file
// give 50.
int64_t FileTableSource::ReadAt(uint64_t offset, std::span<uint8_t> into) {
  std::size_t done = 0;
  while (done < into.size()) {
    IoCount got = files_.ReadAt(fd_, offset + done, into.data() + done, into.size() - done);
    if (got.count < 0) return -1;
    if (got.count == 0) break;
    done += static_cast<std::size_t>(got.count);
  }
  return static_cast<int64_t>(done);
}

}  // namespace facelist
