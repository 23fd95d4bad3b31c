#pragma once
// The code pages a PFM file's width table can follow: the 105-name table
// of Windows ANSI codes, or the whole of Windows-1252 by glyph name.

#include <array>
#include <cstdint>
#include <optional>

namespace fontconv {

enum class CodePage { kAnsiTable, kWindows1252 };

// The standard glyph name of each code from 20h to FFh that Windows-1252
// defines; null for the codes it leaves undefined (7Fh, 81h, 8Dh, 8Fh,
// 90h, 9Dh) and below 20h. Space stands at 20h and A0h, hyphen at 2Dh and
// ADh.
extern const std::array<const char*, 256> kWindows1252Names;

// The lowest code at which Windows-1252 holds the glyph `name` (20h for
// space, 2Dh for hyphen), or nothing for a glyph the page does not hold.
// Names compare exactly, byte by byte.
std::optional<std::uint8_t> Windows1252Code(const char* name);

}  // namespace fontconv
