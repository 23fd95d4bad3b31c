#pragma once
// The Windows ANSI codes that the metric file gives to named glyphs.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace fontconv {

struct AnsiName {
  const char* name;
  std::uint8_t code;
};

inline constexpr std::size_t kAnsiNameCount = 105;
extern const std::array<AnsiName, kAnsiNameCount> AnsiNameTable;

// Returns the ANSI code of the glyph `name`, or nothing when the table does
// not hold that name (names compare exactly, byte by byte).
std::optional<std::uint8_t> LookUpAnsiCode(const char* name);

}  // namespace fontconv
