#pragma once
// Numbers read from the start of an AFM word, as the reader's "%d", "%hd"
// and "%f" conversions read them.

#include <cstdint>
#include <optional>

namespace fontconv {

// Reads an optionally signed decimal integer from the start of `word` and
// ignores what follows the digits ("278.5" reads as 278). Returns nothing
// when the word does not start with a number. A value beyond the range of
// int is clamped to it.
std::optional<int> ReadInt(const char* word);

// As ReadInt, into 16 bits: a value beyond -32768..32767 is clamped to it.
std::optional<std::int16_t> ReadShort(const char* word);

// Reads a floating-point number from the start of `word` into single
// precision. Returns nothing when the word does not start with a number
// or the number is not finite.
std::optional<float> ReadFloat(const char* word);

}  // namespace fontconv
