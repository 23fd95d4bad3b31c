/*
 * Drops backslash escapes and emphasis marks from a line in two separate passes, each appending
 * what remains to `out`.
 */
#include "markup/emphasis.h"

#include <cstddef>

#include "markup/char_classes.h"
#include "markup/words.h"

namespace stylar::markup {
namespace {

bool IsMarkRun(uint8_t c, std::size_t length) {
  return (c == '*' && length <= 3) || (c == '_' && length <= 2);
}

void PassWord(const MarkedText& in, std::size_t begin, std::size_t end, MarkedText& out) {
  std::size_t start = begin;
  if (const uint8_t c = in.Char(begin); c == '*' || c == '_') {
    while (start < end && in.Char(start) == c) ++start;
    // Too long a run is text, so all of it goes back into the word.
    if (!IsMarkRun(c, start - begin)) start = begin;
  }
  std::size_t closing = end;
  while (closing > start && IsClosingMark(in.Char(closing - 1))) --closing;
  // In "**bold**," `start` is 2, `closing` 8 and `mark` 6, so "bold" and then "," are added.
  std::size_t mark = closing;
  if (mark > start && (in.Char(mark - 1) == '*' || in.Char(mark - 1) == '_')) {
    const uint8_t c = in.Char(mark - 1);
    while (mark > start && in.Char(mark - 1) == c) --mark;
    if (!IsMarkRun(c, closing - mark)) mark = closing;
  }
  out.AddRange(in, start, mark);
  out.AddRange(in, closing, end);
}

}  // namespace

void RemoveEscapes(const MarkedText& in, MarkedText& out) {
  for (std::size_t i = 0; i < in.Size(); ++i) {
    // The escaped character is added without being examined itself, so "\\*" leaves "\*"; a
    // backslash ending the line stays.
    if (in.Char(i) == '\\' && i + 1 < in.Size() && IsAsciiPunctuation(in.Char(i + 1))) ++i;
    out.Add(in.Char(i), in.Origin(i));
  }
}

void RemoveEmphasis(const MarkedText& in, MarkedText& out) {
  ForEachWord(in, out, [&](std::size_t begin, std::size_t end) { PassWord(in, begin, end, out); });
}

}  // namespace stylar::markup
