#pragma once
// Style codes, their four classes, and the order in which a typeface meets them.
#include <cstdint>
#include <string_view>

namespace facelist {

// How one style code is written. The last class has two spellings: code 6
// reads "Bold Italic", every other unknown code reads " Italic" alone.
enum class StyleKind : uint8_t { Medium, Bold, Italic, BoldItalic, OtherItalic };

// Maps a style code of the table to its kind; every byte has one.
StyleKind KindOfStyleCode(uint8_t code);

// The class index 0..3 of a kind; BoldItalic and OtherItalic share class 3.
int ClassOfKind(StyleKind kind);

// The suffix written after the face name, e.g. " Bold".
std::string_view SuffixOfKind(StyleKind kind);

// The letters of the attribute code, e.g. "MI".
std::string_view LettersOfKind(StyleKind kind);

// The classes of a list in the order first met, each held with the kind that
// met it first. At most four entries, one per class.
class StyleOrder {
 public:
  StyleOrder() = default;

  // An order holding the single class of `kind`.
  static StyleOrder Of(StyleKind kind);

  // Appends the classes of `later` that this order does not hold yet, in
  // their order: the order of a list followed by another list.
  void Append(const StyleOrder& later);

  int Count() const { return count_; }
  StyleKind At(int index) const { return kinds_[index]; }

  // A 15-bit encoding (count in bits 12..14, three bits per kind) for compact
  // memo tables; FromPacked(Packed()) gives the same order back.
  uint16_t Packed() const;
  static StyleOrder FromPacked(uint16_t packed);

  friend bool operator==(const StyleOrder&, const StyleOrder&) = default;

 private:
  uint8_t count_ = 0;
  StyleKind kinds_[4] = {};
};

}  // namespace facelist
