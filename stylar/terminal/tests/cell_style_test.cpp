/*
 * Pins down how a PC text attribute byte becomes a CellStyle at each of five colour depths, from
 * direct colour down to none, and which entries of the 256-colour palette stand for the PC's
 * sixteen colours. The tests are tables of attribute and expected look. The attribute is streamed
 * as an int, because a uint8_t would print as a character.
 */
#include "terminal/cell_style.h"

#include <gtest/gtest.h>

#include "terminal/pc_colours.h"

namespace stylar {
namespace {

// Reverse, underline and blank keep their defaults; only the monochrome test looks at those.
CellStyle Colours(int fg, int bg, bool bold = false, bool blink = false) {
  CellStyle s;
  s.fg = fg;
  s.bg = bg;
  s.bold = bold;
  s.blink = blink;
  return s;
}

// The low four bits are the foreground, bits 4 to 6 the background and bit 7 blink. The PC has
// blue in bit 0 and red in bit 2, ANSI the other way round, so 1Eh gives foreground 6 as 3, plus 8
// for bright, 11, and background 1 as 4.
TEST(StyleForAttribute, SixteenColours) {
  struct Case {
    uint8_t attr;
    CellStyle style;
  } cases[] = {
      {0x07, Colours(7, 0)},
      {0x1E, Colours(11, 4)},  // yellow on blue
      {0x1F, Colours(15, 4)},
      {0x4F, Colours(15, 1)},  // bright white on red
      {0x30, Colours(0, 6)},
      {0x70, Colours(0, 7)},
      {0x0B, Colours(14, 0)},
      {0x08, Colours(8, 0)},  // dark grey
      {0x06, Colours(3, 0)},
      {0xBF, Colours(15, 6, false, true)},
  };
  for (const Case& c : cases)
    EXPECT_EQ(StyleForAttribute(c.attr, ColourDepth::kSixteen), c.style) << int(c.attr);
}

// With no numbers above 7 the bright bit has to become bold: 1Eh is colour 3 in bold instead of
// 11.
TEST(StyleForAttribute, EightColoursDrawBrightAsBold) {
  EXPECT_EQ(StyleForAttribute(0x1E, ColourDepth::kEight), Colours(3, 4, true));
  EXPECT_EQ(StyleForAttribute(0x08, ColourDepth::kEight), Colours(0, 0, true));
  EXPECT_EQ(StyleForAttribute(0x70, ColourDepth::kEight), Colours(0, 7));
  EXPECT_EQ(StyleForAttribute(0xCF, ColourDepth::kEight), Colours(7, 1, true, true));
}

TEST(PcColours, NearestEntriesOfTheCubeAndTheGreyRamp) {
  // Computed by hand: each channel's nearest cube level (00, 5F, 87, AF, D7,
  // FF), or a grey of the ramp (08 + 10n) for the greys: AAh is A8h (248),
  // 55h is 58h (240).
  const int expected[16] = {
      16, 19, 34, 37, 124, 127, 130, 248, 240, 63, 83, 87, 203, 207, 227, 231};
  for (int i = 0; i < 16; ++i)
    EXPECT_EQ(NearestPaletteEntry(kPcColourRgb[i]), expected[i]) << "PC colour " << i;
  // The cube starts at 16 and counts 36 per red level, 6 per green and 1 per blue: 130 - 16 = 114
  // = 3 * 36 + 1 * 6 + 0, so AF, 5F, 00. The grey ramp follows from 232.
  EXPECT_EQ(PaletteRgb(16), 0x000000u);
  EXPECT_EQ(PaletteRgb(130), 0xAF5F00u);
  EXPECT_EQ(PaletteRgb(231), 0xFFFFFFu);
  EXPECT_EQ(PaletteRgb(232), 0x080808u);
  EXPECT_EQ(PaletteRgb(248), 0xA8A8A8u);
  EXPECT_EQ(PaletteRgb(255), 0xEEEEEEu);
}

// Indexed styles hold palette numbers and direct ones a packed 0xRRGGBB, both in the same fields.
// Bright colours have values of their own here, so bold stays off.
TEST(StyleForAttribute, TwoFiftySixColoursAndDirectColourDrawThePcsOwnColours) {
  struct Case {
    uint8_t attr;
    CellStyle indexed, direct;
  } cases[] = {
      {0x1F, Colours(231, 19), Colours(0xFFFFFF, 0x0000AA)},   // bright white on blue
      {0x7F, Colours(231, 248), Colours(0xFFFFFF, 0xAAAAAA)},  // the title's keys
      {0x3F, Colours(231, 37), Colours(0xFFFFFF, 0x00AAAA)},   // white on cyan
      {0x06, Colours(130, 16), Colours(0xAA5500, 0x000000)},   // brown
      {0x08, Colours(240, 16), Colours(0x555555, 0x000000)},   // dark grey
      {0xCE, Colours(227, 124, false, true), Colours(0xFFFF55, 0xAA0000, false, true)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StyleForAttribute(c.attr, ColourDepth::kTwoFiftySix), c.indexed) << int(c.attr);
    EXPECT_EQ(StyleForAttribute(c.attr, ColourDepth::kDirect), c.direct) << int(c.attr);
  }
}

// Bright adds bold to normal, underlined and reverse text alike, but 08h stays blank although its
// bright bit is set.
TEST(StyleForAttribute, MonochromeLooksLikeTheMonochromeAdapter) {
  struct Case {
    uint8_t attr;
    bool bold, reverse, underline, blank, blink;
  } cases[] = {
      {0x07, false, false, false, false, false},
      {0x0F, true, false, false, false, false},
      {0x70, false, true, false, false, false},
      {0x01, false, false, true, false, false},
      {0x09, true, false, true, false, false},
      {0x00, false, false, false, true, false},
      {0x08, false, false, false, true, false},
      {0x87, false, false, false, false, true},
      {0x78, true, true, false, false, false},
  };
  for (const Case& c : cases) {
    CellStyle s = StyleForAttribute(c.attr, ColourDepth::kNone);
    EXPECT_EQ(s.bold, c.bold) << int(c.attr);
    EXPECT_EQ(s.reverse, c.reverse) << int(c.attr);
    EXPECT_EQ(s.underline, c.underline) << int(c.attr);
    EXPECT_EQ(s.blank, c.blank) << int(c.attr);
    EXPECT_EQ(s.blink, c.blink) << int(c.attr);
  }
}

}  // namespace
}  // namespace stylar
