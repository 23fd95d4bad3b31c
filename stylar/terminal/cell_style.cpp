/*
 * Translates a PC attribute byte into the colours and flags a terminal can show. StyleForAttribute
 * splits the byte into blink, foreground and background, then takes one branch per colour depth;
 * the 8 and 16 colour cases share the last one.
 */
#include "terminal/cell_style.h"

#include <array>

#include "terminal/pc_colours.h"

namespace stylar {
namespace {

// ANSI numbers of the PC's colours 0 to 7 (blue and red, cyan and brown swap).
constexpr int kAnsiOfPc[8] = {0, 4, 2, 6, 1, 5, 3, 7};

}  // namespace

// Bit 3, the brightness, passes through unchanged: PC colour 9 gives 4 + 8 = 12.
int AnsiColourOf(int pc) { return kAnsiOfPc[pc & 7] + (pc & 8); }

CellStyle StyleForAttribute(uint8_t attr, ColourDepth depth) {
  CellStyle style;
  style.blink = (attr & 0x80) != 0;
  const int fg = attr & 0x0F;
  const int bg = (attr >> 4) & 0x07;
  if (depth == ColourDepth::kNone) {
    // The mask 77h ignores blink and brightness, so 08h is blank as well as 00h.
    if ((attr & 0x77) == 0) {
      style.blank = true;
    } else if ((attr & 0x77) == 0x70) {
      style.reverse = true;
    } else if ((attr & 0x07) == 0x01) {
      style.underline = true;
    }
    style.bold = (attr & 0x08) != 0 && !style.blank;
    return style;
  }
  if (depth == ColourDepth::kDirect) {
    style.fg = static_cast<int>(kPcColourRgb[fg]);
    style.bg = static_cast<int>(kPcColourRgb[bg]);
    return style;
  }
  if (depth == ColourDepth::kTwoFiftySix) {
    // Computed once: 16 searches of 240 entries.
    static const std::array<int, 16> nearest = [] {
      std::array<int, 16> entries;
      for (int i = 0; i < 16; ++i) entries[i] = NearestPaletteEntry(kPcColourRgb[i]);
      return entries;
    }();
    style.fg = nearest[fg];
    style.bg = nearest[bg];
    return style;
  }
  style.fg = kAnsiOfPc[fg & 7];
  style.bg = kAnsiOfPc[bg];
  // Attribute 0Eh has foreground 14, whose low bits 6 map to 3: it becomes 11 with 16 colours, or
  // 3 and bold with 8.
  if (fg & 8) {
    if (depth == ColourDepth::kSixteen)
      style.fg += 8;
    else
      style.bold = true;
  }
  return style;
}

}  // namespace stylar
