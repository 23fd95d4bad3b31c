#pragma once
// Byte and word reads at file offsets of a width table, through a few
// cached blocks: a walk goes back and forth between the font records and
// the groups far behind them, which one block alone would read anew each time.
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

  // The size of the table taken when the reader was made; every byte from
  // there on reads as 0.
  uint64_t Size() const { return size_; }

  // True once any read of the source has failed.
  bool Failed() const { return failed_; }

  // How many bytes have been asked for: lets a caller see that a walk stays
  // in proportion to the table.
  uint64_t ReadCount() const { return read_count_; }

 private:
  static constexpr uint32_t kBlock = 4096;
  static constexpr int kBlocks = 4;
  static constexpr uint64_t kNoBlock = ~uint64_t{0};

  struct Block {
    uint64_t start = kNoBlock;
    uint64_t last_use = 0;
    std::array<uint8_t, kBlock> bytes{};
  };

  // The cached block holding `start`, read in place of the least recently
  // used one when missing; nullptr when the read fails.
  Block* BlockAt(uint64_t start);

  TableSource& source_;
  uint64_t size_;
  bool failed_ = false;
  uint64_t read_count_ = 0;
  uint64_t uses_ = 0;
  Block* current_ = nullptr;
  std::array<Block, kBlocks> blocks_{};
};

}  // namespace facelist
