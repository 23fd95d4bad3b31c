#pragma once
// The style order of linked lists in the width table, each list walked once.
//
// A list ends at its end mark or at the first link back to an entry it has
// already met, so damaged links that loop still end. A list's order is a
// function of where it starts alone, so it is kept per start offset: the
// whole run then visits every entry of the table at most once, however many
// typefaces share lists or how loops nest.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "style_order.h"

namespace facelist {

// One entry of a list as its reader sees it: the order it contributes and
// where the list goes on.
struct ListStep {
  StyleOrder order;
  bool has_next = false;
  uint32_t next = 0;  // file offset of the next entry when has_next
};

// No entry lies at or past this file offset: a link plus 32 never reaches
// past 65567.
inline constexpr uint32_t kEntryOffsetLimit = 65568;

class ListOrders {
 public:
  // Entries lie at file offsets below `offset_limit`.
  explicit ListOrders(uint32_t offset_limit = kEntryOffsetLimit);

  // Returns the order of the list starting at file offset `start`, calling
  // `step(offset)` (returning a ListStep) at most once per entry in the whole
  // life of this object. An offset at or past the limit is taken as an entry
  // without a next link. Never fails.
  template <typename Step>
  StyleOrder OrderFrom(uint32_t start, Step&& step);

 private:
  static constexpr uint16_t kUnknown = 0;
  static constexpr uint16_t kOnPath = 1;
  static constexpr uint16_t kDoneBase = 2;  // stored value = packed order + 2

  // Gives every entry of path_ its order, given the order that follows the
  // last one (or the loop that starts at path_[loop_at]); returns the first.
  StyleOrder Resolve(StyleOrder tail, bool looped, std::size_t loop_at);

  std::vector<uint16_t> memo_;
  std::vector<uint32_t> path_;
  std::vector<StyleOrder> orders_;
};

template <typename Step>
StyleOrder ListOrders::OrderFrom(uint32_t start, Step&& step) {
  path_.clear();
  orders_.clear();
  uint32_t at = start;
  for (;;) {
    if (at >= memo_.size()) {
      ListStep last = step(at);
      return Resolve(last.order, false, 0);
    }
    uint16_t known = memo_[at];
    if (known >= kDoneBase) {
      return Resolve(StyleOrder::FromPacked(static_cast<uint16_t>(known - kDoneBase)), false, 0);
    }
    if (known == kOnPath) {
      std::size_t loop_at = 0;
      while (path_[loop_at] != at) ++loop_at;
      return Resolve(StyleOrder(), true, loop_at);
    }
    memo_[at] = kOnPath;
    ListStep entry = step(at);
    path_.push_back(at);
    orders_.push_back(entry.order);
    if (!entry.has_next) return Resolve(StyleOrder(), false, 0);
    at = entry.next;
  }
}

}  // namespace facelist
