#include "shell/blank_lines.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace stylar {
namespace {

// The run read one character at a time, by the rule of a display line.
BlankLines PlainBlankLines(const std::string& chars, uint8_t before, std::size_t most) {
  BlankLines found;
  int in_line = 0;
  uint8_t last = before;
  for (std::size_t i = 0; i < std::min(most, chars.size()); ++i) {
    const auto c = static_cast<uint8_t>(chars[i]);
    if (c > ' ' || c == 26) break;
    ++in_line;
    const bool ended = c == '\r' || (c == '\n' && last != '\r') || in_line == 76;
    last = c;
    if (ended) {
      ++found.lines;
      found.length = i + 1;
      in_line = 0;
    }
  }
  return found;
}

BlankLines Found(const std::string& chars, uint8_t before, std::size_t most) {
  const auto* begin = reinterpret_cast<const uint8_t*>(chars.data());
  return LeadingBlankLines(begin, begin + chars.size(), before, most);
}

TEST(LeadingBlankLines, TakesWholeLinesOfBlanks) {
  const struct {
    std::string chars;
    uint8_t before;
    std::size_t length;
    int64_t lines;
  } cases[] = {
      {"\n\n\nx", 'a', 3, 3},
      {"\n\n\nx", '\r', 3, 2},  // the first line feed follows a carriage return
      {"\r\n\r\n\r\nx", 'a', 5, 3},
      {std::string(76, ' ') + "x", 'a', 76, 1},
      {std::string(75, ' ') + "x", 'a', 0, 0},
      {std::string(160, '\t') + "x", 'a', 152, 2},
      {" \x01\x1F\n  \x1A\n", 'a', 4, 1},
      {"\n\n\xA0\n", 'a', 2, 2},
      {"", 'a', 0, 0},
  };
  for (const auto& c : cases) {
    const BlankLines found = Found(c.chars, c.before, 1 << 20);
    EXPECT_EQ(found.length, c.length) << c.chars.size() << " characters";
    EXPECT_EQ(found.lines, c.lines) << c.chars.size() << " characters";
  }
}

// Sixteen at a time must give what one at a time gives: runs of every
// shape, line ends on both sides of a block's edge, lines near 76, a limit.
TEST(LeadingBlankLines, AgreesWithTheRuleReadOneByOne) {
  std::mt19937 random(76);
  const char kBlanks[] = {'\n', '\r', ' ', '\t', '\x01'};
  for (int round = 0; round < 20000; ++round) {
    const int shape = round % 4;
    std::string chars(1 + random() % 400, ' ');
    for (char& c : chars) {
      const unsigned r = random() % 100;
      if (shape == 0) c = r < 40 ? '\n' : r < 60 ? '\r' : r < 99 ? ' ' : 'x';
      if (shape == 1) c = r < 2 ? '\n' : r < 3 ? '\r' : r < 99 ? kBlanks[r % 5] : '\x1A';
      if (shape == 2) c = r < 50 ? '\n' : '\r';
      if (shape == 3) c = r < 97 ? kBlanks[r % 5] : 'y';
    }
    const uint8_t before = random() % 3 == 0 ? '\r' : 'a';
    const std::size_t most = random() % 2 ? 1 << 20 : 1 + random() % 300;
    const BlankLines want = PlainBlankLines(chars, before, most);
    const BlankLines got = Found(chars, before, most);
    ASSERT_EQ(got.length, want.length) << "round " << round;
    ASSERT_EQ(got.lines, want.lines) << "round " << round;
  }
}

}  // namespace
}  // namespace stylar
