/*
 * Turns screen memory into one string of escape sequences and UTF-8 text that repaints it on a
 * terminal. Each cell's attribute becomes a style, and the string ends by placing the cursor.
 */
#include "platform/exit_screen.h"

#include <algorithm>
#include <cstdio>

#include "platform/cp437.h"

namespace stylar {
namespace {

// The select-graphic-rendition sequence of one style.
std::string Sgr(const CellStyle& style, bool colour) {
  // The leading 0 resets everything, so bold or blink from the previous attribute cannot linger.
  std::string sgr = "\033[0";
  if (colour) {
    // Bright colours use the 90s: fg 12 gives ";94", fg 4 gives ";34".
    sgr += style.fg >= 8 ? ";9" : ";3";
    sgr += static_cast<char>('0' + style.fg % 8);
    sgr += ";4";
    sgr += static_cast<char>('0' + style.bg);
  }
  if (style.bold) sgr += ";1";
  if (style.underline) sgr += ";4";
  if (style.blink) sgr += ";5";
  if (style.reverse) sgr += ";7";
  return sgr + "m";
}

}  // namespace

std::string ExitScreenBytes(const Pc& pc, ColourDepth depth) {
  const bool colour = depth != ColourDepth::kNone;
  std::string out = "\033[0m\033[H\033[2J";
  char buf[48];
  for (int row = 1; row <= kScreenRows; ++row) {
    std::snprintf(buf, sizeof buf, "\033[%d;1H", row);
    out += buf;
    // No attribute byte equals -1, so each row's first cell sends its style.
    int last_attr = -1;
    for (int col = 1; col <= kScreenCols; ++col) {
      const Cell cell = pc.GetCell(row, col);
      const CellStyle style = StyleForAttribute(cell.attr, depth);
      if (cell.attr != last_attr) {
        last_attr = cell.attr;
        out += Sgr(style, colour);
      }
      // A blank cell still sends a space, which keeps later cells in their columns.
      const char32_t code = style.blank ? U' ' : Cp437ToUnicode(cell.ch);
      char utf8[4];
      out.append(utf8, static_cast<size_t>(EncodeUtf8(code, utf8)));
    }
  }
  std::snprintf(buf,
                sizeof buf,
                "\033[0m\033[%d;%dH",
                std::max(pc.CursorRow(), 1),
                std::max(pc.CursorCol(), 1));
  return out + buf;
}

}  // namespace stylar
