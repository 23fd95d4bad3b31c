#pragma once
// Texts: byte strings of code page 437, 0 to 255 characters, positions from 1.
// Positions, counts and widths are 8-bit. The space (32) is the only separator;
// case folding touches only the ASCII letters.
#include <cstdint>
#include <string>
#include <string_view>

namespace stylar {

using Text = std::string;
constexpr std::size_t kTextMax = 255;

// Keeps at most `capacity` characters of `text` (a field drops what does not fit).
Text Fit(const Text& text, std::size_t capacity);

// The number of maximal runs of characters other than the space (0 to 128).
int WordCount(const Text& text);
// Moves the head of `text` into `piece` (which starts empty): the whole text
// when it fits in `width`, else up to and with the last space before position
// `width` (width characters when a double space ends there or none is found).
// An empty text or a width of 0 or 1 leaves the text as it is.
void CutLine(Text& piece, Text& text, uint8_t width);
// The first position from `start` where `pattern` lies wholly in `text`,
// ASCII letters matched without regard to case; 0 when there is none, when
// start is 0 or when either text is empty.
int FindIgnoreCase(const Text& text, const Text& pattern, uint8_t start);
// Removes the leading spaces.
void TrimLeft(Text& text);
// Removes every character coded from low to high (bounds in either order).
void DeleteCharRange(Text& text, uint8_t low, uint8_t high);
// Changes a to z into A to Z; every other byte stays.
void UpperCaseAscii(Text& text);
// Same length and the same characters, ASCII letters without regard to case.
// Views, so that the word lists compare without a copy of each entry.
bool EqualIgnoreCase(std::string_view a, std::string_view b);
// At most `count` characters from position `index` (0 counts as 1); empty
// when the index is past the end or count is 0.
Text SubText(const Text& text, uint8_t index, uint8_t count);
// Removes `count` characters from position `index`, or up to the end when
// fewer remain; index 0 counts as 1 with a count one smaller. Nothing happens
// when the index is past the end or count is 0.
void DeleteText(Text& text, uint8_t index, uint8_t count);

}  // namespace stylar
