#pragma once
// CRC-16/XMODEM (polynomial 0x1021, start value 0, no reflection, no final
// XOR): the check of a MacBinary II header and of BinHex's three parts.

#include <cstddef>
#include <cstdint>

namespace fontconv {

// Returns `crc` carried on over `size` bytes at `bytes`; a whole CRC is
// UpdateCrc16(0, ...). Cannot fail.
std::uint16_t UpdateCrc16(std::uint16_t crc, const std::uint8_t* bytes, std::size_t size);

}  // namespace fontconv
