#pragma once
// The two fixed notices of the program, kept scrambled in its data.

#include <array>
#include <cstddef>
#include <cstdint>

namespace fontconv {

inline constexpr std::size_t kStartupNoticeSize = 1036;
inline constexpr std::size_t kCopyrightFieldSize = 60;

// Returns the start-up notice as text: exactly 1036 bytes, no terminator.
// Cannot fail.
std::array<std::uint8_t, kStartupNoticeSize> StartupNotice();

// Returns the 60-byte dfCopyright field of a PFM file: the notice text,
// then NUL bytes to the end of the field (at least one). Cannot fail.
std::array<std::uint8_t, kCopyrightFieldSize> CopyrightField();

}  // namespace fontconv
