#include "markup/html_parts.h"

#include <cstddef>

#include "markup/char_classes.h"

namespace stylar::markup {
namespace {

constexpr std::size_t kNone = static_cast<std::size_t>(-1);

// Where "-->" begins from `from` on, kNone when it does not.
std::size_t CommentEnd(const MarkedText& text, std::size_t from) {
  for (std::size_t i = from; i + 2 < text.Size(); ++i) {
    if (text.Char(i) == '-' && text.Char(i + 1) == '-' && text.Char(i + 2) == '>') return i;
  }
  return kNone;
}

bool CommentStarts(const MarkedText& text, std::size_t at) {
  return at + 3 < text.Size() && text.Char(at + 1) == '!' && text.Char(at + 2) == '-' &&
         text.Char(at + 3) == '-';
}

std::size_t NextClose(const MarkedText& text, std::size_t from) {
  for (std::size_t i = from; i < text.Size(); ++i) {
    if (text.Char(i) == '>') return i;
  }
  return kNone;
}

// After '<' at `at`: a scheme (a letter, then letters, digits, '+', '.' or
// '-', 2 to 32 in all) and ':'.
bool SchemeFollows(const MarkedText& text, std::size_t at) {
  std::size_t i = at + 1;
  if (i >= text.Size() || !IsAsciiLetter(text.Char(i))) return false;
  for (++i; i < text.Size() && i - at <= 33; ++i) {
    const uint8_t c = text.Char(i);
    if (c == ':') return i - at - 1 >= 2;
    if (!IsAsciiLetter(c) && !IsAsciiDigit(c) && c != '+' && c != '.' && c != '-') return false;
  }
  return false;
}

// After '<' at `at`, up to the '>' that ends it: an e-mail address, some
// characters, '@', and after it a '.' followed by a letter; no space and no
// '<'. Returns the '>', or kNone. Its scan stops at the next '<', so the
// scans from all the '<' of a line read each character once.
std::size_t MailEnd(const MarkedText& text, std::size_t at) {
  std::size_t mark = kNone;
  bool dot_letter = false;
  for (std::size_t i = at + 1; i < text.Size(); ++i) {
    const uint8_t c = text.Char(i);
    if (c == '>') return mark != kNone && mark > at + 1 && dot_letter ? i : kNone;
    if (IsSpace(c) || c == '<') return kNone;
    if (c == '@' && mark == kNone) mark = i;
    if (mark != kNone && c == '.' && i + 1 < text.Size() && IsAsciiLetter(text.Char(i + 1))) {
      dot_letter = true;
    }
  }
  return kNone;
}

}  // namespace

void RemoveHtml(const MarkedText& in, bool& in_comment, MarkedText& out) {
  std::size_t i = 0;
  // Past the last '>' no tag can close, so a line of many '<' stays linear.
  std::size_t last_close = kNone;
  for (std::size_t j = in.Size(); j-- > 0;) {
    if (in.Char(j) == '>') {
      last_close = j;
      break;
    }
  }
  while (i < in.Size()) {
    if (in_comment) {
      const std::size_t end = CommentEnd(in, i);
      if (end == kNone) return;
      in_comment = false;
      i = end + 3;
      continue;
    }
    const uint8_t c = in.Char(i);
    if (c != '<') {
      out.Add(c, in.Origin(i));
      ++i;
      continue;
    }
    if (CommentStarts(in, i)) {
      in_comment = true;
      i += 4;
      continue;
    }
    const bool can_close = last_close != kNone && last_close > i;
    if (can_close && SchemeFollows(in, i)) {
      out.AddWord("link", in.Origin(i));
      i = NextClose(in, i) + 1;
      continue;
    }
    if (const std::size_t mail = can_close ? MailEnd(in, i) : kNone; mail != kNone) {
      out.AddWord("link", in.Origin(i));
      i = mail + 1;
      continue;
    }
    const uint8_t next = i + 1 < in.Size() ? in.Char(i + 1) : 0;
    if (can_close && (IsAsciiLetter(next) || next == '/' || next == '!')) {
      i = NextClose(in, i) + 1;
      continue;
    }
    out.Add(c, in.Origin(i));
    ++i;
  }
}

}  // namespace stylar::markup
