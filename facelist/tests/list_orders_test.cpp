// Orders of linked lists kept per start: every start, in any order of
// asking, gives what a walk from that start alone gives.
#include "list_orders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

namespace facelist {
namespace {

struct Node {
  StyleKind kind;
  int next;  // -1: none
};

// The reference answer: follows the links from one start and stops at -1 or at a node already met,
// which the failed insertion into the set reports. Nothing is kept between calls.
StyleOrder WalkAlone(const std::vector<Node>& nodes, int start) {
  StyleOrder order;
  std::set<int> met;
  for (int at = start; at >= 0 && met.insert(at).second; at = nodes[at].next)
    order.Append(StyleOrder::Of(nodes[at].kind));
  return order;
}

TEST(ListOrders, EveryStartMatchesAWalkFromItAlone) {
  std::mt19937 random(7);
  for (int round = 0; round < 300; ++round) {
    int count = std::uniform_int_distribution<int>(1, 40)(random);
    std::vector<Node> nodes;
    for (int i = 0; i < count; ++i) {
      // A link may be -1 or any index, the node's own included, so the rounds meet loops,
      // self-links and tails shared by several starts.
      int next = std::uniform_int_distribution<int>(-1, count - 1)(random);
      nodes.push_back(
          {static_cast<StyleKind>(std::uniform_int_distribution<int>(0, 4)(random)), next});
    }
    ListOrders orders(static_cast<uint32_t>(count));
    int calls = 0;
    auto step = [&](uint32_t at) {
      ++calls;
      const Node& node = nodes[at];
      // For a next of -1 the cast gives 4294967295, but the flag before it is then false.
      return ListStep{StyleOrder::Of(node.kind), node.next >= 0, static_cast<uint32_t>(node.next)};
    };
    std::vector<int> starts(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) starts[static_cast<std::size_t>(i)] = i;
    // A shuffled order makes some starts run into entries whose order is already kept, and others
    // come before them.
    std::shuffle(starts.begin(), starts.end(), random);
    for (int start : starts) {
      ASSERT_EQ(orders.OrderFrom(static_cast<uint32_t>(start), step), WalkAlone(nodes, start))
          << "round " << round << " start " << start;
    }
    EXPECT_EQ(calls, count) << "each entry is read once";
  }
}

// Bold italic and other italic share a class. Appending bold, bold italic, medium to other italic
// therefore adds bold and medium and drops bold italic, which leaves three kinds.
TEST(ListOrders, AppendKeepsTheFirstKindOfEachClass) {
  StyleOrder order = StyleOrder::Of(StyleKind::kOtherItalic);
  StyleOrder later = StyleOrder::Of(StyleKind::kBold);
  later.Append(StyleOrder::Of(StyleKind::kBoldItalic));
  later.Append(StyleOrder::Of(StyleKind::kMedium));
  order.Append(later);
  ASSERT_EQ(order.Count(), 3);
  EXPECT_EQ(order.At(0), StyleKind::kOtherItalic);
  EXPECT_EQ(order.At(1), StyleKind::kBold);
  EXPECT_EQ(order.At(2), StyleKind::kMedium);
  EXPECT_EQ(StyleOrder::FromPacked(order.Packed()), order);
}

}  // namespace
}  // namespace facelist
