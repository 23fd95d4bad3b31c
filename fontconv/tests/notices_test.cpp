#include "notices.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "unscramble.h"

namespace fontconv {
namespace {

TEST(Unscramble, UndoesTheStoredFormAndEachByteDependsOnTheBytesBefore) {
  // The 12 counts the characters without the closing NUL, and Unscramble works in place, so each
  // trial runs on its own copy of kStored.
  constexpr auto kStored = Scramble<12>("Hello, font!");
  EXPECT_NE(std::string(kStored.begin(), kStored.end()), "Hello, font!");
  auto text = kStored;
  Unscramble(text.data(), text.size());
  EXPECT_EQ(std::string(text.begin(), text.end()), "Hello, font!");

  // The key follows the stored bytes: changing one byte garbles the next.
  auto damaged = kStored;
  // The flipped bit passes straight through to the same byte, so 'l' comes out as 'm', while the
  // byte after it is decoded with a different key.
  damaged[3] ^= 0x01;
  Unscramble(damaged.data(), damaged.size());
  EXPECT_EQ(damaged[3], static_cast<std::uint8_t>('l' ^ 0x01));
  EXPECT_NE(damaged[4], static_cast<std::uint8_t>('o'));
}

TEST(Unscramble, UsesConstantsOfItsOwn) {
  // Not the font encryption's own constants, which would decode font data.
  EXPECT_NE(kScrambleSeed, 55665);
  EXPECT_NE(kScrambleSeed, 4330);
  EXPECT_NE(kScrambleMultiplier, 52845);
  EXPECT_NE(kScrambleAddend, 22719);
}

TEST(StartupNotice, IsPlainTextOf1036BytesThatSaysHowToAnswer) {
  const auto notice = StartupNotice();
  const std::string text(notice.begin(), notice.end());
  ASSERT_EQ(text.size(), 1036u);
  for (unsigned char c : text) EXPECT_TRUE(c == '\n' || (c >= 32 && c < 127)) << int{c};
  EXPECT_NE(text.find("AFM"), std::string::npos);
  EXPECT_NE(text.find("PFB"), std::string::npos);
  EXPECT_NE(text.find("y or Y"), std::string::npos);
  EXPECT_EQ(text.back(), '\n');
}

TEST(CopyrightField, HoldsTextThenAtLeastOneNulToTheEndOfTheField) {
  const auto field = CopyrightField();
  // strnlen is bounded by the field's size, so a field without a NUL gives that size instead of a
  // read past its end.
  const std::size_t length = strnlen(reinterpret_cast<const char*>(field.data()), field.size());
  EXPECT_GT(length, 10u);
  EXPECT_LE(length, 59u);
  for (std::size_t i = length; i < field.size(); ++i) EXPECT_EQ(field[i], 0) << i;
}

}  // namespace
}  // namespace fontconv
