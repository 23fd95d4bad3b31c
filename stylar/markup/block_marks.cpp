/*
 * Measures the quote marks and the one list marker at a line's start, leaving the line itself
 * unchanged.
 */
#include "markup/block_marks.h"

#include "markup/char_classes.h"

namespace stylar::markup {

BlockMarks FindBlockMarks(const MarkedText& line) {
  const std::size_t size = line.Size();
  std::size_t i = 0;
  while (i < size && line.Char(i) == '>') {
    ++i;
    if (i < size && IsSpace(line.Char(i))) ++i;
  }
  // Spaces skipped from here on count only if a list marker follows: "> 12. x" gives 2 here and 6
  // at the end.
  BlockMarks marks{i, false};
  while (i < size && IsSpace(line.Char(i))) ++i;
  if (i == size) return marks;
  const uint8_t c = line.Char(i);
  if (c == '-' || c == '*' || c == '+') {
    ++i;
  } else {
    const std::size_t digits = i;
    while (i < size && IsAsciiDigit(line.Char(i))) ++i;
    if (i == digits || i - digits > 9 || i == size) return marks;
    if (line.Char(i) != '.' && line.Char(i) != ')') return marks;
    ++i;
  }
  if (i < size && IsSpace(line.Char(i))) marks = {i + 1, true};
  return marks;
}

}  // namespace stylar::markup
