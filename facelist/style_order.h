#pragma once
// The order in which a list of style entries meets the style classes.
#include <cstdint>

#include "style_kind.h"

namespace facelist {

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
