#pragma once
// The 16 colours of the PC's colour display as RGB, and where they fall in a
// terminal's 256-colour palette.
#include <cstdint>

namespace stylar {

// The VGA text palette, by PC colour number (0 black, 1 blue, ... 6 brown,
// 7 light grey, 8 dark grey, ... 15 white), as 0xRRGGBB: the levels 00h,
// 55h, AAh and FFh, and brown AAh 55h 00h.
extern const uint32_t kPcColourRgb[16];

// The RGB value of entry `index` (16 to 255) of the 256-colour palette: the
// 6 x 6 x 6 cube from 16, then the grey ramp from 232.
uint32_t PaletteRgb(int index);

// The entry of the cube or the grey ramp (16 to 255) nearest to `rgb`, by the
// squared distance of the three channels; the lower index on a tie. Entries 0
// to 15 are never chosen: they are the terminal theme's own colours.
int NearestPaletteEntry(uint32_t rgb);

}  // namespace stylar
