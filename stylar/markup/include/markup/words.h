#pragma once
// A line's words, as the changes inside lines take them: runs of characters
// other than spaces (a space or a tab).
#include <cstddef>

#include "markup/char_classes.h"
#include "markup/marked_text.h"

namespace stylar::markup {

// Adds the spaces of `in` to `out` as they are, and calls `word(begin, end)`
// for each word of it, in order, to add what that word becomes.
template <typename OnWord>
void ForEachWord(const MarkedText& in, MarkedText& out, OnWord word) {
  for (std::size_t i = 0; i < in.Size();) {
    if (IsSpace(in.Char(i))) {
      out.Add(in.Char(i), in.Origin(i));
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < in.Size() && !IsSpace(in.Char(end))) ++end;
    word(i, end);
    i = end;
  }
}

}  // namespace stylar::markup
