#pragma once
// Texts: byte strings of code page 437, 0 to 255 characters, positions from 1.
// Positions, counts and widths are 8-bit. The space (32) is the only separator;
// case folding touches only the ASCII letters.
#include <cstdint>
#include <string>

namespace stylar {

using Text = std::string;
constexpr std::size_t kTextMax = 255;

// Keeps at most `capacity` characters of `text` (a field drops what does not fit).
Text Fit(const Text& text, std::size_t capacity);

int WordCount(const Text& text);
void CutLine(Text& piece, Text& text, uint8_t width);
int FindIgnoreCase(const Text& text, const Text& pattern, uint8_t start);
void TrimLeft(Text& text);
void DeleteCharRange(Text& text, uint8_t low, uint8_t high);
void UpperCaseAscii(Text& text);
bool EqualIgnoreCase(const Text& a, const Text& b);
Text SubText(const Text& text, uint8_t index, uint8_t count);
void DeleteText(Text& text, uint8_t index, uint8_t count);

}  // namespace stylar
