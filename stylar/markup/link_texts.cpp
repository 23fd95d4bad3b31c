#include "markup/link_texts.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace stylar::markup {
namespace {

constexpr uint32_t kUnpaired = UINT32_MAX;

// For each opening character, the position of the closing one it pairs with
// as they nest; kUnpaired for the rest.
std::vector<uint32_t> Pairs(const MarkedText& text, uint8_t open, uint8_t close) {
  std::vector<uint32_t> pairs(text.Size(), kUnpaired);
  std::vector<uint32_t> opened;
  for (std::size_t i = 0; i < text.Size(); ++i) {
    if (text.Char(i) == open) {
      opened.push_back(static_cast<uint32_t>(i));
    } else if (text.Char(i) == close && !opened.empty()) {
      pairs[opened.back()] = static_cast<uint32_t>(i);
      opened.pop_back();
    }
  }
  return pairs;
}

}  // namespace

void ReplaceLinks(const MarkedText& in, MarkedText& out) {
  const std::vector<uint32_t> brackets = Pairs(in, '[', ']');
  const std::vector<uint32_t> parentheses = Pairs(in, '(', ')');
  // Where a pair closes: the position after a target or reference, when
  // there is one that closes before `limit`, else kUnpaired; `open` tells
  // whether one was begun at all.
  const auto after_close = [&](std::size_t close, std::size_t limit, bool& open) -> uint32_t {
    open = close + 1 < limit && (in.Char(close + 1) == '(' || in.Char(close + 1) == '[');
    if (!open) return kUnpaired;
    const uint32_t end = in.Char(close + 1) == '(' ? parentheses[close + 1] : brackets[close + 1];
    return end != kUnpaired && end < limit ? end + 1 : kUnpaired;
  };
  // The links being read through: where each one's text closes, and where
  // reading goes on after it. Inner ones close first, as the pairs nest.
  struct Open {
    std::size_t close;
    std::size_t resume;
  };
  std::vector<Open> opens;
  std::size_t i = 0;
  while (i < in.Size()) {
    const std::size_t limit = opens.empty() ? in.Size() : opens.back().close;
    if (i == limit) {
      i = opens.back().resume;
      opens.pop_back();
      continue;
    }
    const uint8_t c = in.Char(i);
    if (c == '!' && i + 1 < limit && in.Char(i + 1) == '[') {
      const uint32_t close = brackets[i + 1];
      bool begun = false;
      if (close < limit) {
        const uint32_t after = after_close(close, limit, begun);
        if (after != kUnpaired) {
          i = after;  // the image, removed
          continue;
        }
      }
    }
    if (c == '[' && brackets[i] < limit) {
      const std::size_t close = brackets[i];
      bool begun = false;
      const uint32_t after = after_close(close, limit, begun);
      if (!begun || after != kUnpaired) {
        opens.push_back({close, begun ? after : close + 1});
        ++i;
        continue;
      }
    }
    out.Add(c, in.Origin(i));
    ++i;
  }
}

}  // namespace stylar::markup
