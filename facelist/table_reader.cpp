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
  if (current_ == nullptr || current_->start != start) {
    current_ = BlockAt(start);
    if (current_ == nullptr) {
      failed_ = true;
      return 0;
    }
  }
  return current_->bytes[offset - start];
}

TableReader::Block* TableReader::BlockAt(uint64_t start) {
  Block* oldest = &blocks_[0];
  for (Block& block : blocks_) {
    if (block.start == start) {
      block.last_use = ++uses_;
      return &block;
    }
    if (block.last_use < oldest->last_use) oldest = &block;
  }
  uint64_t wanted = std::min<uint64_t>(kBlock, size_ - start);
  int64_t got = source_.ReadAt(start, std::span<uint8_t>(oldest->bytes.data(), wanted));
  if (got < 0) {
    oldest->start = kNoBlock;
    return nullptr;
  }
  // A file cut short since it was opened reads as zeros, like its end.
  std::fill(oldest->bytes.begin() + got, oldest->bytes.end(), uint8_t{0});
  oldest->start = start;
  oldest->last_use = ++uses_;
  return oldest;
}

uint16_t TableReader::Word(uint32_t offset) {
  uint8_t low = Byte(offset);
  uint8_t high = Byte(offset + 1);
  return static_cast<uint16_t>(low | high << 8);
}

}  // namespace facelist
