#include "platform/cp437_of.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/cp437.h"

namespace stylar {
namespace {

// Each rule of the mapping, with the characters it names.
TEST(Cp437TextOf, TypographicMarksBecomeWhatATypistWrote) {
  struct Case {
    char32_t code;
    std::string text;
  } cases[] = {
      {U'\u2018', "'"},
      {U'\u2019', "'"},
      {U'\u201A', "'"},
      {U'\u2032', "'"},
      {U'\u201C', "\""},
      {U'\u201D', "\""},
      {U'\u201E', "\""},
      {U'\u2033', "\""},
      {U'\u2013', "-"},
      {U'\u2012', "-"},
      {U'\u2212', "-"},
      {U'\u2014', "--"},
      {U'\u2015', "--"},
      {U'\u2026', "..."},
      {U'\u00A0', " "},
      {U'\uFEFF', ""},
      {U'\u200B', ""},
      {U'\u200C', ""},
      {U'\u200D', ""},
      {U'a', "a"},
      {U'\u00E9', "\x82"},
      {U'\u00A3', "\x9C"},
      {U'\u2591', "\xB0"},
      {U'\u00C7', "\x80"},
      {U'\u2550', "\xCD"},
      {U'\u2557', "\xBB"},
      {U'\u00DF', "\xE1"},
      {U'\u25A0', "\xFE"},
      {U'\u2302', "\x7F"},
      {U'\u65E5', "\xFE"},
      {U'\u20AC', "\xFE"},
      {U'\u0080', "\xFE"},
      {U'\U0001F600', "\xFE"},
      {U'\u013F', "\xFE"},
      {U'\u2011', "\xFE"},
      // Glyphs of the control codes: → is 1Ah (Ctrl-Z), ◙ 0Ah, ♪ 0Dh, • 07h.
      {U'\u2192', "\xFE"},
      {U'\u25D9', "\xFE"},
      {U'\u266A', "\xFE"},
      {U'\u2022', "\xFE"},
      {U'\u2665', "\xFE"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Cp437TextOf(c.code), c.text) << "U+" << std::hex << int(c.code);
  for (char32_t space = 0x2000; space <= 0x200A; ++space)
    EXPECT_EQ(Cp437TextOf(space), " ") << "U+" << std::hex << int(space);
}

// Every printed character of code page 437 comes back as its own code; the
// no-break space of FFh is a space like the others.
TEST(Cp437TextOf, EveryPrintedCharacterOfTheTableIsItsOwnCode) {
  for (int byte = 0x20; byte <= 0xFE; ++byte) {
    EXPECT_EQ(Cp437TextOf(Cp437ToUnicode(static_cast<uint8_t>(byte))),
              std::string(1, static_cast<char>(byte)));
  }
  EXPECT_EQ(Cp437TextOf(Cp437ToUnicode(0xFF)), " ");
}

TEST(Cp437KeyOf, ACharacterTypedIsOneKey) {
  struct Case {
    char32_t code;
    uint8_t key;
  } cases[] = {
      {U'\u00E9', 0x82},
      {U'\u00A3', 0x9C},
      {U'\u00A0', 0xFF},
      {U'\u2302', 0x7F},
      {U'\u2019', 0xFE},
      {U'\u2014', 0xFE},
      {U'\u65E5', 0xFE},
      {U'\u2190', 0xFE},
      {U'\u266A', 0xFE},
      {U'\u2665', 0xFE},
      {U'\uFEFF', 0xFE},
  };
  for (const Case& c : cases)
    EXPECT_EQ(int(Cp437KeyOf(c.code)), int(c.key)) << "U+" << std::hex << int(c.code);
}

}  // namespace
}  // namespace stylar
