/*
 * Turns the pieces of a kept line into plain text by a chain of changes, each reading what the
 * last one wrote. Begin must be called before Finish for each piece, as it sets how many leading
 * characters Finish cuts off. Whether an HTML comment is open lasts from line to line; whether a
 * space is due lasts only over the pieces of one line.
 */
#include "markup/line_text.h"

#include <algorithm>

#include "markup/block_marks.h"
#include "markup/char_classes.h"
#include "markup/code_spans.h"
#include "markup/emphasis.h"
#include "markup/html_parts.h"
#include "markup/link_texts.h"
#include "markup/link_words.h"

namespace stylar::markup {
namespace {

// May say yes for nothing, as for "and/or"; that costs only a pass over the words.
bool MayHoldAddress(const MarkedText& text) {
  if (text.Holds(':') || text.Holds('@') || text.Holds('/')) return true;
  for (std::size_t i = 0; i + 3 < text.Size(); ++i) {
    if (text.Char(i) == 'w' && text.Char(i + 1) == 'w' && text.Char(i + 2) == 'w' &&
        text.Char(i + 3) == '.') {
      return true;
    }
  }
  return false;
}

}  // namespace

bool LineText::Begin(const LinePiece& piece) {
  marks_ = 0;
  if (!piece.first) return false;
  space_due_ = false;
  line_started_ = false;
  const BlockMarks marks = FindBlockMarks(piece.text);
  marks_ = marks.length;
  return marks.list_marker;
}

void LineText::Finish(const LinePiece& piece, MarkedText& out) {
  // Each change reads `text` and writes the other buffer, which then becomes
  // `text`; a change is skipped when the text holds nothing it acts on,
  // which is most lines of prose.
  const MarkedText* text = &piece.text;
  if (marks_ > 0) {
    a_.Clear();
    a_.AddRange(piece.text, marks_, piece.text.Size());
    text = &a_;
  }
  const auto change = [&](auto&& how) {
    // Never the buffer being read: a_ is used unless the text already lies there.
    MarkedText& into = text == &a_ ? b_ : a_;
    into.Clear();
    how(*text, into);
    text = &into;
  };
  if (text->Holds('`')) change(ReplaceCodeSpans);
  if (in_comment_ || text->Holds('<')) {
    change([this](const MarkedText& in, MarkedText& into) { RemoveHtml(in, in_comment_, into); });
  }
  if (text->Holds('[')) change(ReplaceLinks);
  if (MayHoldAddress(*text)) change(ReplaceLinkWords);
  if (text->Holds('\\')) change(RemoveEscapes);
  if (text->Holds('*') || text->Holds('_')) change(RemoveEmphasis);
  FoldSpaces(*text, out);
  if (piece.last) space_due_ = false;
}

// A run of spaces is written only when a word follows it, so " a  b " gives "a b", and a run split
// between two pieces still gives one space.
void LineText::FoldSpaces(const MarkedText& in, MarkedText& out) {
  for (std::size_t i = 0; i < in.Size();) {
    if (IsSpace(in.Char(i))) {
      if (line_started_ && !space_due_) {
        space_due_ = true;
        space_origin_ = in.Origin(i);
      }
      ++i;
      continue;
    }
    if (space_due_) out.Add(' ', space_origin_);
    space_due_ = false;
    line_started_ = true;
    std::size_t end = i + 1;
    while (end < in.Size() && !IsSpace(in.Char(end))) ++end;
    out.AddRange(in, i, end);
    i = end;
  }
}

std::size_t LineText::HeldBytes() const { return a_.HeldBytes() + b_.HeldBytes(); }

}  // namespace stylar::markup
