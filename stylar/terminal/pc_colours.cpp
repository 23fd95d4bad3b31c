/*
 * Palette colours are computed from their index rather than stored, and the nearest-entry search
 * measures all 240 of them on each call.
 */
#include "terminal/pc_colours.h"

namespace stylar {
namespace {

// The six levels of each channel of the colour cube.
constexpr int kCubeLevels[6] = {0x00, 0x5F, 0x87, 0xAF, 0xD7, 0xFF};

constexpr int kChannelShifts[3] = {16, 8, 0};

int Channel(uint32_t rgb, int shift) { return static_cast<int>((rgb >> shift) & 0xFF); }

}  // namespace

const uint32_t kPcColourRgb[16] = {
    0x000000,
    0x0000AA,
    0x00AA00,
    0x00AAAA,
    0xAA0000,
    0xAA00AA,
    0xAA5500,
    0xAAAAAA,
    0x555555,
    0x5555FF,
    0x55FF55,
    0x55FFFF,
    0xFF5555,
    0xFF55FF,
    0xFFFF55,
    0xFFFFFF,
};

uint32_t PaletteRgb(int index) {
  if (index >= 232) {
    // Levels run from 8 at entry 232 to 238 at 255, so the ramp holds neither black nor white.
    const uint32_t level = static_cast<uint32_t>(8 + 10 * (index - 232));
    return level << 16 | level << 8 | level;
  }
  // Red is the highest base-6 digit: entry 130 gives cube 114, digits 3, 1, 0, hence AF5F00h.
  const int cube = index - 16;
  return static_cast<uint32_t>(kCubeLevels[cube / 36]) << 16 |
         static_cast<uint32_t>(kCubeLevels[cube / 6 % 6]) << 8 |
         static_cast<uint32_t>(kCubeLevels[cube % 6]);
}

int NearestPaletteEntry(uint32_t rgb) {
  int best = 16;
  // Negative until an entry has been measured, so entry 16 is taken first.
  long best_distance = -1;
  for (int index = 16; index <= 255; ++index) {
    const uint32_t entry = PaletteRgb(index);
    long distance = 0;
    for (const int shift : kChannelShifts) {
      const long d = Channel(rgb, shift) - Channel(entry, shift);
      distance += d * d;
    }
    if (best_distance < 0 || distance < best_distance) {
      best = index;
      best_distance = distance;
    }
  }
  return best;
}

}  // namespace stylar
