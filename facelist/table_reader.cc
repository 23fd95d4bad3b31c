#include "table_reader.h"

#include <algorithm>

namespace facelist {

TableReader::TableReader(TableSource& source) : source_(source), size_(source.Size()) {}

uint8_t TableReader::Byte(uint32_t offset) {
  ++read_count_;
  // The size taken at open bounds every read, so a file that grows meanwhile
  // cannot lengthen the walk.
  if (offset >= size_ || failed_) return 0;
  uint64_t start = offset - offset % kBlock;
  if (start != block_start_) {
    uint64_t wanted = std::min<uint64_t>(kBlock, size_ - start);
    int64_t got = source_.ReadAt(start, std::span<uint8_t>(block_.data(), wanted));
    if (got < 0) {
      failed_ = true;
      block_start_ = kNoBlock;
      return 0;
    }
    // A file cut short since it was opened reads as zeros, like its end.
    std::fill(block_.begin() + got, block_.end(), uint8_t{0});
    block_start_ = start;
  }
  return block_[offset - start];
}

uint16_t TableReader::Word(uint32_t offset) {
  uint8_t low = Byte(offset);
  uint8_t high = Byte(offset + 1);
  return static_cast<uint16_t>(low | high << 8);
}

}  // namespace facelist
