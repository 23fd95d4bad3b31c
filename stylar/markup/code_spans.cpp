#include "markup/code_spans.h"

#include <cstddef>

namespace stylar::markup {
namespace {

std::size_t RunEnd(const MarkedText& text, std::size_t at) {
  while (at < text.Size() && text.Char(at) == '`') ++at;
  return at;
}

// Where the next run of `length` backquotes from `from` begins; the text's
// size when there is none. A run that finds no match has a length no later
// run has, so few runs search to the end: the whole pass stays near linear.
std::size_t MatchingRun(const MarkedText& text, std::size_t from, std::size_t length) {
  for (std::size_t i = from; i < text.Size();) {
    if (text.Char(i) != '`') {
      ++i;
      continue;
    }
    const std::size_t end = RunEnd(text, i);
    if (end - i == length) return i;
    i = end;
  }
  return text.Size();
}

}  // namespace

void ReplaceCodeSpans(const MarkedText& in, MarkedText& out) {
  for (std::size_t i = 0; i < in.Size();) {
    if (in.Char(i) != '`') {
      out.Add(in.Char(i), in.Origin(i));
      ++i;
      continue;
    }
    const std::size_t end = RunEnd(in, i);
    const std::size_t close = MatchingRun(in, end, end - i);
    if (close == in.Size()) {
      out.AddRange(in, i, end);
      i = end;
    } else {
      out.AddWord("code", in.Origin(i));
      i = close + (end - i);
    }
  }
}

}  // namespace stylar::markup
