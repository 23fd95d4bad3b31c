#pragma once
// The resource fork of a BinHex 4.0 file. Its decoded data is a header (the
// name, type, creator, flags and both fork lengths), the data fork and the
// resource fork, each followed by its CRC-16/XMODEM.

#include <cstdint>
#include <string>

#include "binhex_text.h"
#include "byte_source.h"

namespace fontconv {

class BinHexFork : public ByteSource {
 public:
  explicit BinHexFork(ByteSource& file) : text_(file) {}

  // Reads the text up to the resource fork: the header, checked by its
  // CRC, and the data fork, checked by its CRC. Returns false when the text
  // is no BinHex data, a CRC fails, the data ends early, or there is no
  // resource fork; Fault tells which.
  bool Start();

  // The resource fork's bytes; its CRC is checked as the last one is read.
  std::size_t Read(std::uint8_t* buffer, std::size_t size) override;
  bool Skip(std::uint64_t count) override;
  // Reads the rest of the resource fork; true when all of it was there and
  // its CRC matched.
  bool CheckRest() override;
  std::uint64_t Offset() const override { return length_ - left_; }
  const char* Container() const override { return "resource fork"; }
  // The first fault met: a CRC that does not match, or data that ends early.
  std::string Fault() const override { return fault_; }

 private:
  // Reads the next `count` bytes into nothing, carrying `crc` over them.
  bool Pass(std::uint64_t count, std::uint16_t& crc);
  // Reads the stored CRC that follows `part` and compares it with `crc`.
  bool StoredCrcIs(std::uint16_t crc, const char* part);
  // Notes the first fault; returns false.
  bool Damaged(std::string why);
  bool EndsInside(const char* part);

  BinHexText text_;
  std::uint64_t length_ = 0;  // of the resource fork
  std::uint64_t left_ = 0;
  std::uint16_t crc_ = 0;
  bool intact_ = false;
  std::string fault_;
};

}  // namespace fontconv
