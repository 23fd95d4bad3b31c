#include "markup/line_text.h"

#include "markup/block_marks.h"
#include "markup/char_classes.h"
#include "markup/code_spans.h"
#include "markup/emphasis.h"
#include "markup/html_parts.h"
#include "markup/link_texts.h"
#include "markup/link_words.h"

namespace stylar::markup {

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
  a_.Clear();
  a_.AddRange(piece.text, marks_, piece.text.Size());
  b_.Clear();
  ReplaceCodeSpans(a_, b_);
  a_.Clear();
  RemoveHtml(b_, in_comment_, a_);
  b_.Clear();
  ReplaceLinks(a_, b_);
  a_.Clear();
  ReplaceLinkWords(b_, a_);
  b_.Clear();
  RemoveEscapes(a_, b_);
  a_.Clear();
  RemoveEmphasis(b_, a_);
  FoldSpaces(a_, out);
  if (piece.last) space_due_ = false;
}

void LineText::FoldSpaces(const MarkedText& in, MarkedText& out) {
  for (std::size_t i = 0; i < in.Size(); ++i) {
    const uint8_t c = in.Char(i);
    if (IsSpace(c)) {
      if (line_started_ && !space_due_) {
        space_due_ = true;
        space_origin_ = in.Origin(i);
      }
      continue;
    }
    if (space_due_) out.Add(' ', space_origin_);
    space_due_ = false;
    line_started_ = true;
    out.Add(c, in.Origin(i));
  }
}

std::size_t LineText::HeldBytes() const { return a_.HeldBytes() + b_.HeldBytes(); }

}  // namespace stylar::markup
