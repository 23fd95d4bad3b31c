/*
 * Pins the block texts by length and by how they join: 138 + 1 + 208 = 347, and 347 + 1 + 138 =
 * 486.
 */
#include "blocks.h"

#include <gtest/gtest.h>

namespace texfill {
namespace {

const TextBlocks kBlocks = BuildBlocks();

TEST(Blocks, AreBuiltFromTheTwoPassages) {
  const size_t lengths[] = {138, 208, 347, 277, 486};
  for (int i = 0; i < kBlockCount; ++i)
    EXPECT_EQ(kBlocks[i].size(), lengths[i]) << "block " << i + 1;
  EXPECT_EQ(kBlocks[2], kBlocks[0] + " " + kBlocks[1]);
  EXPECT_EQ(kBlocks[4], kBlocks[2] + " " + kBlocks[0]);
  // The second block's last 70 characters.
  EXPECT_EQ(kBlocks[1].substr(138),
            " Minimum veniami ex ea con dolor in reprehenderit in voluptate nonumy.");
}

}  // namespace
}  // namespace texfill
