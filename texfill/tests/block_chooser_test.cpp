#include "block_chooser.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace texfill {
namespace {

// The standard fixes the engine's sequence: its 10000th value from the
// default seed is given in the standard itself.
TEST(RandomBlockChooser, EngineIsTheOneTheStandardFixes) {
  std::mt19937_64 engine;
  engine.discard(9999);
  EXPECT_EQ(engine(), 9981545732273789042u);
}

// The blocks for a seed, pinned: a change of engine, of seeding or of the
// way a block is taken from a draw changes every seeded file made before.
TEST(RandomBlockChooser, SeedsGiveTheseBlocksOnEveryMachine) {
  const struct {
    uint64_t seed;
    std::vector<int> blocks;
  } cases[] = {
      {0, {1, 5, 1, 3, 3, 1, 4, 3, 5, 5, 3, 4, 5, 2, 2, 3, 4, 4, 3, 2, 1, 3, 3, 1}},
      {1, {1, 1, 3, 1, 2, 5, 3, 1, 3, 4, 1, 3, 4, 2, 3, 2, 2, 5, 3, 2, 2, 4, 3, 2}},
      {42, {4, 4, 4, 1, 5, 1, 3, 2, 2, 2, 1, 3, 4, 4, 5, 5, 4, 3, 1, 1, 4, 1, 3, 1}},
      // The engine's first value from its default seed, 5489, is
      // 14514284786278117030, 0.7868... of 2^64: block floor(3.93 + 1) = 4.
      {5489, {4, 2, 4, 5, 1, 3, 2, 1, 3, 2, 2, 3, 1, 3, 3, 5, 3, 3, 4, 2, 2, 2, 5, 1}},
      {18446744073709551615u,
       {1, 4, 1, 3, 5, 3, 2, 2, 1, 2, 5, 4, 1, 5, 3, 1, 2, 5, 2, 2, 1, 5, 2, 2}},
  };
  for (const auto& c : cases) {
    RandomBlockChooser chooser(c.seed);
    std::vector<int> blocks;
    for (size_t i = 0; i < c.blocks.size(); ++i) blocks.push_back(chooser.NextBlock());
    EXPECT_EQ(blocks, c.blocks) << "seed " << c.seed;
  }
}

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
  RandomBlockChooser first(SystemSeed()), second(SystemSeed());
  int same = 0;
  for (int i = 0; i < 64; ++i) same += first.NextBlock() == second.NextBlock();
  EXPECT_LT(same, 40);
}

}  // namespace
}  // namespace texfill
