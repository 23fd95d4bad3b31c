#pragma once
// Code page 437, the PC character set, as Unicode: the glyphs a PC screen
// shows for each byte, control codes included (0 shows as a blank).
#include <cstdint>

namespace stylar {

// The Unicode code point shown for a code page 437 byte.
char32_t Cp437ToUnicode(uint8_t ch);

// Appends the UTF-8 bytes of `code` to `out` (at most 4); returns the count.
int EncodeUtf8(char32_t code, char* out);

}  // namespace stylar
