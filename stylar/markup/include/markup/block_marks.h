#pragma once
// The marks at the start of a line as written: block-quote marks ('>' and
// one optional space, repeated), then a list marker after spaces ("-", "*"
// or "+" and a space, or 1 to 9 digits, "." or ")" and a space).
#include <cstddef>

#include "markup/marked_text.h"

namespace stylar::markup {

struct BlockMarks {
  std::size_t length = 0;    // characters they take, from the line's start
  bool list_marker = false;  // a list marker is among them
};

BlockMarks FindBlockMarks(const MarkedText& line);

}  // namespace stylar::markup
