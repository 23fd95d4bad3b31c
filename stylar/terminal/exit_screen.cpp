/*
 * Turns the PC's screen memory into one string of control sequences and UTF-8 text.
 * ExitScreenBytes clears the terminal, walks the cells row by row and writes a new style sequence
 * only where the attribute changes, then resets the style and places the cursor. Sgr and
 * ColourParameters spell out the style that StyleForAttribute chose, and must be given the same
 * depth, since it decides what the colour numbers mean.
 */
#include "terminal/exit_screen.h"

#include <algorithm>
#include <cstdio>

#include "platform/cp437.h"

namespace stylar {
namespace {

// The parameters that set one colour: `base` 38 for the foreground, 48 for
// the background.
std::string ColourParameters(int colour, int base, ColourDepth depth) {
  char buf[32];
  if (depth == ColourDepth::kDirect) {
    std::snprintf(buf,
                  sizeof buf,
                  ";%d;2;%d;%d;%d",
                  base,
                  (colour >> 16) & 0xFF,
                  (colour >> 8) & 0xFF,
                  colour & 0xFF);
  } else if (depth == ColourDepth::kTwoFiftySix) {
    std::snprintf(buf, sizeof buf, ";%d;5;%d", base, colour);
  } else {
    // 30-37 and 40-47, the bright foregrounds 90-97.
    const int first = base == 38 ? (colour >= 8 ? 90 : 30) : 40;
    // Bright foreground 12 gives 90 + 4 = 94.
    std::snprintf(buf, sizeof buf, ";%d", first + colour % 8);
  }
  return buf;
}

// The select-graphic-rendition sequence of one style.
std::string Sgr(const CellStyle& style, ColourDepth depth) {
  // The leading 0 resets everything first, so bold or blink from the previous style does not carry
  // over.
  std::string sgr = "\033[0";
  if (depth != ColourDepth::kNone) {
    sgr += ColourParameters(style.fg, 38, depth);
    sgr += ColourParameters(style.bg, 48, depth);
  }
  if (style.bold) sgr += ";1";
  if (style.underline) sgr += ";4";
  if (style.blink) sgr += ";5";
  if (style.reverse) sgr += ";7";
  return sgr + "m";
}

}  // namespace

std::string ExitScreenBytes(const Pc& pc, ColourDepth depth, int own_colours) {
  std::string out = "\033[0m\033[H\033[2J";
  char buf[48];
  // Not an attribute: the terminal's own colours.
  constexpr int kOwn = 0x100;
  for (int row = 1; row <= kScreenRows; ++row) {
    // Each row is addressed explicitly, so the output does not depend on how the terminal wraps
    // after column 80.
    std::snprintf(buf, sizeof buf, "\033[%d;1H", row);
    out += buf;
    // Matches neither an attribute nor kOwn, so the first cell of every row writes its style.
    int last_attr = -1;
    for (int col = 1; col <= kScreenCols; ++col) {
      const Cell cell = pc.GetCell(row, col);
      const CellStyle style = StyleForAttribute(cell.attr, depth);
      const int attr = cell.ch == ' ' && cell.attr == own_colours ? kOwn : cell.attr;
      if (attr != last_attr) {
        last_attr = attr;
        out += attr == kOwn ? "\033[0m" : Sgr(style, depth);
      }
      const char32_t code = style.blank ? U' ' : Cp437ToUnicode(cell.ch);
      // Not a terminated string: the returned length says how many of the up to four bytes to
      // append.
      char utf8[4];
      out.append(utf8, static_cast<size_t>(EncodeUtf8(code, utf8)));
    }
  }
  // Terminal positions count from 1, so a smaller row or column is raised to 1.
  std::snprintf(buf,
                sizeof buf,
                "\033[0m\033[%d;%dH",
                std::max(pc.CursorRow(), 1),
                std::max(pc.CursorCol(), 1));
  return out + buf;
}

}  // namespace stylar
