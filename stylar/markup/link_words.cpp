/*
 * Copies a line word by word, putting "link" in place of each word that looks like an address.
 * PassWord first steps over the opening marks to find the core, then tries the three tests in
 * turn, and looks for closing marks only in a word that passes one.
 */
#include "markup/link_words.h"

#include <cstddef>

#include "markup/char_classes.h"
#include "markup/words.h"

namespace stylar::markup {
namespace {

struct Word {
  const MarkedText& text;
  std::size_t begin;
  std::size_t end;

  // The 0 past the end makes StartsWith fail there, so a prefix is never matched against
  // characters beyond the word.
  uint8_t At(std::size_t i) const { return i < end ? text.Char(i) : 0; }
  bool StartsWith(std::size_t at, const char* prefix) const {
    for (; *prefix != 0; ++prefix, ++at) {
      if (At(at) != static_cast<uint8_t>(*prefix)) return false;
    }
    return true;
  }
};

bool IsUrl(const Word& w, std::size_t core) {
  if (w.StartsWith(core, "www.")) return true;
  for (std::size_t i = w.begin; i + 2 < w.end; ++i) {
    if (w.StartsWith(i, "://")) return true;
  }
  return false;
}

bool IsMail(const Word& w) {
  std::size_t i = w.begin;
  while (i < w.end && w.At(i) != '@') ++i;
  for (; i + 1 < w.end; ++i) {
    if (w.At(i) == '.' && IsAsciiLetter(w.At(i + 1))) return true;
  }
  return false;
}

bool IsPath(const Word& w, std::size_t core) {
  std::size_t after;
  if (w.StartsWith(core, "/")) {
    after = core + 1;
  } else if (w.StartsWith(core, "~/") || w.StartsWith(core, "./")) {
    after = core + 2;
  } else if (w.StartsWith(core, "../")) {
    after = core + 3;
  } else {
    return false;
  }
  // So "./a/b" is a path and "./a" is not.
  for (std::size_t i = after; i < w.end; ++i) {
    if (w.At(i) == '/') return true;
  }
  return false;
}

void PassWord(const Word& w, MarkedText& out) {
  std::size_t core = w.begin;
  while (core < w.end && IsOpeningMark(w.At(core))) ++core;
  if (!IsUrl(w, core) && !IsMail(w) && !IsPath(w, core)) {
    out.AddRange(w.text, w.begin, w.end);
    return;
  }
  // Each address holds a character that is no mark, so the core is never empty.
  std::size_t closing = w.end;
  while (closing > core + 1 && IsClosingMark(w.At(closing - 1))) --closing;
  out.AddRange(w.text, w.begin, core);
  out.AddWord("link", w.text.Origin(core));
  out.AddRange(w.text, closing, w.end);
}

}  // namespace

void ReplaceLinkWords(const MarkedText& in, MarkedText& out) {
  ForEachWord(in, out, [&](std::size_t begin, std::size_t end) {
    PassWord({in, begin, end}, out);
  });
}

}  // namespace stylar::markup
