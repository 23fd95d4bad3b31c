#include "terminal/palette_load.h"

#define NCURSES_WIDECHAR 1
#include <ncursesw/curses.h>
#include <ncursesw/term.h>

#include "terminal/cell_style.h"
#include "terminal/pc_colours.h"
#include "terminal/terminfo_caps.h"

namespace stylar {
namespace {

// A channel of 0 to 255 in thousandths, rounded up: the descriptions turn
// thousandths back into 0 to 255 by truncating, which then gives the channel
// back exactly (55h is 334, not 333, which would come back as 54h).
int Thousandths(uint32_t channel) { return static_cast<int>((channel * 1000 + 254) / 255); }

}  // namespace

std::string PcPaletteBytes(const char* initc) {
  std::string bytes;
  if (initc == nullptr) return bytes;
  for (int pc = 0; pc < 16; ++pc) {
    const uint32_t rgb = kPcColourRgb[pc];
    const char* set = tiparm(initc,
                             AnsiColourOf(pc),
                             Thousandths(rgb >> 16 & 0xFF),
                             Thousandths(rgb >> 8 & 0xFF),
                             Thousandths(rgb & 0xFF));
    if (set != nullptr) bytes += set;
  }
  return bytes;
}

bool CanLoadPalette() {
  return tigetflag(const_cast<char*>("ccc")) > 0 && tigetflag(const_cast<char*>("hls")) <= 0 &&
         StringCap("initc") != nullptr && StringCap("oc") != nullptr;
}

}  // namespace stylar
