#pragma once
// MacBinary I, II and III: a 128-byte header, then the data fork and the
// resource fork, each padded to a multiple of 128 bytes.

#include <cstddef>
#include <cstdint>
#include <string>

#include "fork_range.h"

namespace fontconv {

inline constexpr std::size_t kMacBinaryHeaderSize = 128;

// Tells whether the `size` first bytes of a file at `header` open a
// MacBinary file and, when they do, where its resource fork lies. A header
// of MacBinary's shape (bytes 0 and 74 zero, a name of 1 to 63 bytes) that
// is neither MacBinary II or III (its CRC matches) nor MacBinary I (bytes
// 101 to 125 zero), or that has no resource fork, is kDamaged, with its
// reason in `reason`.
Unwrapped FindMacBinaryFork(const std::uint8_t* header, std::size_t size, ForkRange& range,
                            std::string& reason);

}  // namespace fontconv
