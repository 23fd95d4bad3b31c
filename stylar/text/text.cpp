/*
 * Works on short byte strings whose positions count from 1 and become C++ offsets only where the
 * string is touched. Comparisons fold a to z onto A to Z and leave other bytes as they are.
 * Position arithmetic runs in wider types than the 8-bit parameters, so it does not wrap at 255.
 */
#include "text/text.h"

#include <algorithm>

namespace stylar {

namespace {

char FoldAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

Text Fit(const Text& text, std::size_t capacity) {
  return text.size() <= capacity ? text : text.substr(0, capacity);
}

int WordCount(const Text& text) {
  int count = 0;
  bool in_word = false;
  for (char c : text) {
    if (c == ' ') {
      in_word = false;
    } else if (!in_word) {
      in_word = true;
      ++count;
    }
  }
  return count;
}

void CutLine(Text& piece, Text& text, uint8_t width) {
  piece.clear();
  // Width 0 or 1 gives an empty piece and leaves text whole, so a loop that runs until text is
  // empty needs a width of at least 2.
  if (text.empty() || width <= 1) return;
  if (width >= text.size()) {
    piece.swap(text);
    text.clear();
    return;
  }
  // Positions are 1-based: the character at position k is text[k - 1].
  std::size_t cut = width;
  const bool double_space_at_end = text[width - 2] == ' ' && text[width - 1] == ' ';
  if (!double_space_at_end) {
    // Takes the last space at or before position width - 1 and keeps it in the piece; with none,
    // the cut stays at width. "hello big world" at width 8 gives "hello " and leaves "big world".
    for (std::size_t pos = width - 1; pos >= 1; --pos) {
      if (text[pos - 1] == ' ') {
        cut = pos;
        break;
      }
    }
  }
  piece = text.substr(0, cut);
  text.erase(0, cut);
}

int FindIgnoreCase(const Text& text, const Text& pattern, uint8_t start) {
  if (start == 0 || text.empty() || pattern.empty()) return 0;
  for (std::size_t q = start; q + pattern.size() - 1 <= text.size(); ++q) {
    bool match = true;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
      if (FoldAscii(text[q - 1 + i]) != FoldAscii(pattern[i])) {
        match = false;
        break;
      }
    }
    if (match) return static_cast<int>(q);
  }
  return 0;
}

void TrimLeft(Text& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == Text::npos) {
    text.clear();
  } else {
    text.erase(0, first);
  }
}

void DeleteCharRange(Text& text, uint8_t low, uint8_t high) {
  if (low > high) std::swap(low, high);
  std::erase_if(text, [low, high](char c) {
    // char may be signed, so bytes from 128 up are compared as unsigned codes.
    const auto code = static_cast<uint8_t>(c);
    return code >= low && code <= high;
  });
}

void UpperCaseAscii(Text& text) {
  for (char& c : text) c = FoldAscii(c);
}

bool EqualIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (FoldAscii(a[i]) != FoldAscii(b[i])) return false;
  }
  return true;
}

Text SubText(const Text& text, uint8_t index, uint8_t count) {
  // Index 0 reads as 1 with the count unchanged, unlike in DeleteText: with "abc", index 0 and
  // count 2, this returns "ab" while DeleteText removes only "a".
  const std::size_t from = index == 0 ? 1 : index;
  if (count == 0 || from > text.size()) return Text();
  return text.substr(from - 1, count);
}

void DeleteText(Text& text, uint8_t index, uint8_t count) {
  std::size_t from = index;
  std::size_t n = count;
  if (from == 0) {
    // Position 0 stands before the text: one of the count falls on it.
    from = 1;
    n = n == 0 ? 0 : n - 1;
  }
  if (text.empty() || n == 0 || from > text.size()) return;
  text.erase(from - 1, n);
}

}  // namespace stylar
