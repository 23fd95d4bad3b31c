#include "list_orders.h"

namespace facelist {

ListOrders::ListOrders(uint32_t offset_limit) : memo_(offset_limit, kUnknown) {}

StyleOrder ListOrders::Resolve(StyleOrder tail, bool looped, std::size_t loop_at) {
  std::size_t prefix_end = path_.size();
  if (looped) {
    // Each entry of the loop sees the loop once round from itself. Walking
    // the loop backwards twice gives every rotation in linear time: after the
    // first round `tail` holds the whole loop from its first entry.
    for (std::size_t i = path_.size(); i-- > loop_at;) {
      StyleOrder order = orders_[i];
      order.Append(tail);
      tail = order;
    }
    for (std::size_t i = path_.size(); i-- > loop_at;) {
      StyleOrder order = orders_[i];
      order.Append(tail);
      tail = order;
      memo_[path_[i]] = static_cast<uint16_t>(tail.Packed() + kDoneBase);
    }
    prefix_end = loop_at;
  }
  for (std::size_t i = prefix_end; i-- > 0;) {
    StyleOrder order = orders_[i];
    order.Append(tail);
    tail = order;
    memo_[path_[i]] = static_cast<uint16_t>(tail.Packed() + kDoneBase);
  }
  return tail;
}

}  // namespace facelist
