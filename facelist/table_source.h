#pragma once
// Where the bytes of a width table come from: a narrow interface, so that
// tests can hand in tables held in memory or reads that fail.
#include <cstdint>
#include <span>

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

}  // namespace facelist
