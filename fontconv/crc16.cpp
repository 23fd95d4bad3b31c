#include "crc16.h"

#include <array>

namespace fontconv {
namespace {

// kTables[k][b]: the CRC of byte b followed by k zero bytes. Being linear,
// the CRC of eight bytes is the XOR of one entry per byte, so a long run
// goes eight bytes a step instead of one.
using CrcTables = std::array<std::array<std::uint16_t, 256>, 8>;

constexpr CrcTables MakeTables() {
  CrcTables tables{};
  for (unsigned b = 0; b < 256; ++b) {
    unsigned crc = b << 8;
    for (int bit = 0; bit < 8; ++bit) crc = (crc & 0x8000) ? (crc << 1) ^ 0x1021 : crc << 1;
    tables[0][b] = static_cast<std::uint16_t>(crc);
  }
  for (std::size_t k = 1; k < tables.size(); ++k) {
    for (unsigned b = 0; b < 256; ++b) {
      const unsigned before = tables[k - 1][b];
      tables[k][b] = static_cast<std::uint16_t>(before << 8 ^ tables[0][before >> 8]);
    }
  }
  return tables;
}

constexpr CrcTables kTables = MakeTables();

}  // namespace

std::uint16_t UpdateCrc16(std::uint16_t crc, const std::uint8_t* bytes, std::size_t size) {
  unsigned c = crc;
  for (; size >= 8; size -= 8, bytes += 8) {
    c = kTables[7][bytes[0] ^ (c >> 8)] ^ kTables[6][bytes[1] ^ (c & 0xFF)] ^ kTables[5][bytes[2]] ^
        kTables[4][bytes[3]] ^ kTables[3][bytes[4]] ^ kTables[2][bytes[5]] ^ kTables[1][bytes[6]] ^
        kTables[0][bytes[7]];
  }
  for (; size > 0; --size, ++bytes) c = (c << 8 & 0xFFFF) ^ kTables[0][(c >> 8) ^ *bytes];
  return static_cast<std::uint16_t>(c);
}

}  // namespace fontconv
