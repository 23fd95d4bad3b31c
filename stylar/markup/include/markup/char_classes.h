#pragma once
// The classes of characters the markup rules speak of, all in ASCII: a byte
// of 80h or more is a character of code page 437 and none of these.
#include <cstdint>

namespace stylar::markup {

// A tab counts wherever the rules say space, but where they count spaces.
inline bool IsSpace(uint8_t c) { return c == ' ' || c == '\t'; }
inline bool IsAsciiLetter(uint8_t c) { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; }
inline bool IsAsciiDigit(uint8_t c) { return c >= '0' && c <= '9'; }
inline bool IsAsciiPunctuation(uint8_t c) {
  return (c >= '!' && c <= '/') || (c >= ':' && c <= '@') || (c >= '[' && c <= '`') ||
         (c >= '{' && c <= '~');
}
// The characters that end a sentence for the scanner.
inline bool IsSentenceTerminator(uint8_t c) {
  return c == '!' || c == '-' || c == '.' || c == ':' || c == ';' || c == '?';
}
// Punctuation that may open a word and close it, kept around the word `link`
// and looked past for emphasis.
inline bool IsOpeningMark(uint8_t c) { return c == '(' || c == '[' || c == '"' || c == '\''; }
inline bool IsClosingMark(uint8_t c) {
  return c == '.' || c == ',' || c == ';' || c == ':' || c == '!' || c == '?' || c == ')' ||
         c == ']' || c == '"' || c == '\'';
}

}  // namespace stylar::markup
