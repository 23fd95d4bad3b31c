#include "text/byte_runs.h"

#include <gtest/gtest.h>

#include <string>

namespace stylar {
namespace {

std::size_t RunOf(const std::string& bytes, char a = '.', char b = '-') {
  return LeadingRun(reinterpret_cast<const uint8_t*>(bytes.data()),
                    bytes.size(),
                    static_cast<uint8_t>(a),
                    static_cast<uint8_t>(b));
}

TEST(LeadingRun, StopsAtTheFirstByteOfNeitherKind) {
  // Runs of every length across the sixteen-byte steps, each stopped by a
  // byte that is close to a dot or a hyphen but neither.
  for (const char stop : {'x', '\xAE', '\xAD', ',', '/', '\0', '\xFF'}) {
    for (std::size_t length = 0; length <= 40; ++length) {
      std::string bytes;
      for (std::size_t i = 0; i < length; ++i) bytes += i % 3 ? '.' : '-';
      EXPECT_EQ(RunOf(bytes + stop + "...."), length) << int(stop) << ", length " << length;
      EXPECT_EQ(RunOf(bytes), length) << "the whole of it, length " << length;
    }
  }
  EXPECT_EQ(RunOf("\n\n\nx", '\n', '\n'), 3u);
}

TEST(LaneSum, AddsAllSixteenBytes) {
  EXPECT_EQ(LaneSum(Splat16(255)), 16 * 255);
  EXPECT_EQ(LaneSum(Bytes16{}), 0);
  Bytes16 v = {};
  for (int i = 0; i < 16; ++i) v[i] = static_cast<uint8_t>(i * 17);
  EXPECT_EQ(LaneSum(v), 17 * 120);
}

}  // namespace
}  // namespace stylar
