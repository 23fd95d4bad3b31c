#pragma once
// Byte and word reads at file offsets of a width table, buffered by blocks.
#include <array>
#include <cstdint>

#include "table_source.h"

namespace facelist {

class TableReader {
 public:
  // Reads from `source`, which must outlive the reader.
  explicit TableReader(TableSource& source);

  // The byte at `offset`; 0 at or past the end of the table and after a
  // failed read (which Failed() then reports).
  uint8_t Byte(uint32_t offset);

  // The 16-bit word at `offset`, low byte first, read as two bytes.
  uint16_t Word(uint32_t offset);

  // True once any read of the source has failed.
  bool Failed() const { return failed_; }

  // How many bytes have been asked for: lets a caller see that a walk stays
  // in proportion to the table.
  uint64_t ReadCount() const { return read_count_; }

 private:
  static constexpr uint32_t kBlock = 4096;
  static constexpr uint64_t kNoBlock = ~uint64_t{0};

  TableSource& source_;
  uint64_t size_;
  uint64_t block_start_ = kNoBlock;
  bool failed_ = false;
  uint64_t read_count_ = 0;
  std::array<uint8_t, kBlock> block_{};
};

}  // namespace facelist
