/*
 * Turns style codes into kinds, kinds into classes and texts, and collects the classes of a list
 * in the order first met. StyleOrder compares entries by ClassOfKind but stores the kind, so the
 * spelling that came first survives. Packed and FromPacked carry an order through a 16-bit word.
 */
#include "style_class.h"

namespace facelist {

StyleKind KindOfStyleCode(uint8_t code) {
  switch (code) {
    case 1: return StyleKind::Medium;
    case 2: return StyleKind::Bold;
    case 5: return StyleKind::Italic;
    case 6: return StyleKind::BoldItalic;
    default: return StyleKind::OtherItalic;
  }
}

int ClassOfKind(StyleKind kind) {
  // The first four enumerators double as class numbers 0 to 3, so their order in the enum must not
  // change.
  return kind == StyleKind::OtherItalic ? 3 : static_cast<int>(kind);
}

std::string_view SuffixOfKind(StyleKind kind) {
  switch (kind) {
    case StyleKind::Medium: return "";
    case StyleKind::Bold: return " Bold";
    case StyleKind::Italic: return " Italic";
    case StyleKind::BoldItalic: return " Bold Italic";
    case StyleKind::OtherItalic: return " Italic";
  }
  return "";
}

std::string_view LettersOfKind(StyleKind kind) {
  switch (kind) {
    case StyleKind::Medium: return "M";
    case StyleKind::Bold: return "B";
    case StyleKind::Italic: return "MI";
    case StyleKind::BoldItalic:
    case StyleKind::OtherItalic: return "BI";
  }
  return "";
}

StyleOrder StyleOrder::Of(StyleKind kind) {
  StyleOrder order;
  order.kinds_[0] = kind;
  order.count_ = 1;
  return order;
}

// Bold, BoldItalic followed by OtherItalic, Medium gives Bold, BoldItalic, Medium: OtherItalic
// falls in class 3, which is already held.
void StyleOrder::Append(const StyleOrder& later) {
  for (int i = 0; i < later.count_ && count_ < 4; ++i) {
    bool held = false;
    for (int j = 0; j < count_; ++j) {
      if (ClassOfKind(kinds_[j]) == ClassOfKind(later.kinds_[i])) held = true;
    }
    if (!held) kinds_[count_++] = later.kinds_[i];
  }
}

// Medium then Bold packs to 0x2008: count 2 in bits 12 to 14, Medium as 0 in the lowest three
// bits, Bold as 1 in the next three.
uint16_t StyleOrder::Packed() const {
  uint16_t packed = static_cast<uint16_t>(count_ << 12);
  for (int i = 0; i < count_; ++i) {
    packed = static_cast<uint16_t>(packed | static_cast<unsigned>(kinds_[i]) << (3 * i));
  }
  return packed;
}

StyleOrder StyleOrder::FromPacked(uint16_t packed) {
  StyleOrder order;
  order.count_ = static_cast<uint8_t>((packed >> 12) & 7);
  if (order.count_ > 4) order.count_ = 4;
  for (int i = 0; i < order.count_; ++i) {
    unsigned kind = (packed >> (3 * i)) & 7;
    order.kinds_[i] = kind <= 4 ? static_cast<StyleKind>(kind) : StyleKind::OtherItalic;
  }
  return order;
}

}  // namespace facelist
