#include "block_chooser.h"

#include <gtest/gtest.h>

namespace texfill {
namespace {

TEST(RandomBlockChooser, DrawsEveryBlockWithEqualChances) {
  RandomBlockChooser chooser(12345);
  constexpr int kDraws = 100000;
  int counts[6] = {};
  int repeats = 0;
  int previous = 0;
  for (int i = 0; i < kDraws; ++i) {
    int block = chooser.NextBlock();
    ASSERT_GE(block, 1);
    ASSERT_LE(block, 5);
    ++counts[block];
    if (block == previous) ++repeats;
    previous = block;
  }
  // Each block near a fifth of the draws, and a block follows itself about as
  // often as chance says (a fifth), not every time.
  for (int block = 1; block <= 5; ++block) {
    EXPECT_NEAR(counts[block], kDraws / 5, kDraws / 100) << "block " << block;
  }
  EXPECT_NEAR(repeats, kDraws / 5, kDraws / 100);
}

TEST(RandomBlockChooser, UniformDrawStaysBelowOne) {
  RandomBlockChooser chooser(7);
  double lowest = 1, highest = 0;
  for (int i = 0; i < 100000; ++i) {
    double r = chooser.NextUniform();
    ASSERT_GE(r, 0.0);
    ASSERT_LT(r, 1.0);
    lowest = std::min(lowest, r);
    highest = std::max(highest, r);
  }
  EXPECT_LT(lowest, 0.001);
  EXPECT_GT(highest, 0.999);
}

TEST(RandomBlockChooser, TwoRunsSeededFromTheSystemDiffer) {
  RandomBlockChooser first, second;
  int same = 0;
  for (int i = 0; i < 64; ++i) same += first.NextBlock() == second.NextBlock();
  EXPECT_LT(same, 40);
}

}  // namespace
}  // namespace texfill
