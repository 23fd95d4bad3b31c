/*
 * Builds the list of distinct style classes in first-met order and converts it to and from a
 * 16-bit word.
 */
#include "style_order.h"

namespace facelist {

StyleOrder StyleOrder::Of(StyleKind kind) {
  StyleOrder order;
  order.kinds_[0] = kind;
  order.count_ = 1;
  return order;
}

void StyleOrder::Append(const StyleOrder& later) {
  for (int i = 0; i < later.count_ && count_ < 4; ++i) {
    bool held = false;
    for (int j = 0; j < count_; ++j) {
      if (ClassOfKind(kinds_[j]) == ClassOfKind(later.kinds_[i])) held = true;
    }
    // Since count_ grows here, the inner loop also checks entries just added, and kinds_ never
    // holds a class twice.
    if (!held) kinds_[count_++] = later.kinds_[i];
  }
}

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
  // The count field can hold up to 7 but kinds_ has four places, so a larger count is cut before
  // the loop writes.
  if (order.count_ > 4) order.count_ = 4;
  for (int i = 0; i < order.count_; ++i) {
    unsigned kind = (packed >> (3 * i)) & 7;
    order.kinds_[i] = kind <= 4 ? static_cast<StyleKind>(kind) : StyleKind::kOtherItalic;
  }
  return order;
}

}  // namespace facelist
