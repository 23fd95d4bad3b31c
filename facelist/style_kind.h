#pragma once
// Style codes and the four classes they fall into.
#include <cstdint>
#include <string_view>

namespace facelist {

// How one style code is written. The last class has two spellings: code 6
// reads "Bold Italic", every other unknown code reads " Italic" alone.
enum class StyleKind : uint8_t { kMedium, kBold, kItalic, kBoldItalic, kOtherItalic };

// Maps a style code of the table to its kind; every byte has one.
StyleKind KindOfStyleCode(uint8_t code);

// The class index 0..3 of a kind; kBoldItalic and kOtherItalic share class 3.
int ClassOfKind(StyleKind kind);

// The suffix written after the face name, e.g. " Bold".
std::string_view SuffixOfKind(StyleKind kind);

// The letters of the attribute code, e.g. "MI".
std::string_view LettersOfKind(StyleKind kind);

}  // namespace facelist
