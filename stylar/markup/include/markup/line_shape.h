#pragma once
// What a line is as written, for the rules that drop whole lines: each
// question the rules ask of one line, answered once. A line longer than
// kLongLine is prose: it is no rule line, heading, fence, table, directive or
// link definition, and it is not blank, so that it is never held whole.
// (A space is a space or a tab, but where spaces are counted.)
#include <cstdint>

#include "markup/marked_text.h"

namespace stylar::markup {

struct LineShape {
  bool long_line = false;
  bool blank = false;     // nothing but spaces
  bool indented = false;  // begins with a space
  // The character of a rule line (at least 3 of it and nothing else but
  // spaces), 0 when the line is none.
  uint8_t rule_char = 0;
  bool table_border = false;  // only + - = | : and spaces, at least 3 of them
  bool hash_heading = false;  // 1 to 6 '#', then a space or the line end
  // A run of at least 3 '`' or '~' after at most 3 spaces: its character (0
  // when there is none), its length, and whether nothing but spaces follows.
  uint8_t fence_char = 0;
  int fence_run = 0;
  bool fence_run_only = false;
  bool directive = false;        // ".." alone or followed by a space
  bool table_row = false;        // first character but spaces '|'
  bool link_definition = false;  // "[label]: target" after at most 3 spaces
  bool dashes = false;           // exactly "---"
  bool dots = false;             // exactly "..."
};

// The shape of a line held whole (`text` without its line end).
LineShape ShapeOf(const MarkedText& text);
// The shape of a long line, from its first piece.
LineShape LongLineShape(const MarkedText& first_piece);

}  // namespace stylar::markup
