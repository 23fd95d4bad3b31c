/*
 * Reads a line ahead, asks the rules what becomes of the line before it, and writes the kept ones
 * to out_ as plain text. Step swaps each new line into waiting_line_, from where it is passed on
 * once its fate is known. Inside a list item the line end goes to held_end_ instead of out_, until
 * the next line or the end of the document shows whether the item ends there.
 */
#include "markup/markup_filter.h"

#include <utility>

#include "markup/char_classes.h"
#include "markup/line_shape.h"

namespace stylar::markup {

bool MarkupFilter::NextBlock(MarkedBlock& block) {
  out_.Clear();
  // This must come before Step, which needs long_dropped_ for the pieces that follow.
  if (long_due_) PassLongLine();
  while (out_.Empty() && !ended_) Step();
  if (out_.Empty()) return false;
  block = out_.Block();
  return true;
}

void MarkupFilter::Step() {
  if (!lines_.Next(reading_)) {
    // No line is left to underline this one, so its fate can be settled.
    if (waiting_) PassLine(waiting_line_, waiting_blank_, rules_.Settle());
    waiting_ = false;
    EndItem();
    ended_ = true;
    return;
  }
  if (!reading_.first) {
    if (!long_dropped_) {
      text_.Begin(reading_);
      AddPiece(reading_);
    }
    return;
  }
  const LineShape shape =
      reading_.long_line ? LongLineShape(reading_.text) : ShapeOf(reading_.text);
  const Fate before = rules_.Take(shape);
  if (waiting_) PassLine(waiting_line_, waiting_blank_, before);
  if (reading_.long_line) {
    // A long line's fate is known at once; it waits for the next call only
    // so that what is handed on at once stays one line's.
    std::swap(waiting_line_, reading_);
    long_due_ = true;
    waiting_ = false;
    if (out_.Empty()) PassLongLine();
    return;
  }
  std::swap(waiting_line_, reading_);
  waiting_blank_ = shape.blank;
  waiting_ = true;
}

void MarkupFilter::PassLongLine() {
  long_due_ = false;
  const Fate fate = rules_.Settle();
  long_dropped_ = fate == Fate::kDropped;
  PassLine(waiting_line_, false, fate);
}

void MarkupFilter::PassLine(const LinePiece& line, bool blank, Fate fate) {
  if (fate == Fate::kDropped) {
    EndItem();
    return;
  }
  // Begin comes first: it tells whether a new item starts, and that has to end the open one before
  // any text of this line is added.
  const bool list_marker = text_.Begin(line);
  if (blank || list_marker) {
    EndItem();
  } else {
    ReleaseEnd();
  }
  if (list_marker) in_item_ = true;
  line_empty_ = true;
  AddPiece(line);
}

void MarkupFilter::AddPiece(const LinePiece& piece) {
  const std::size_t before = out_.Size();
  text_.Finish(piece, out_);
  if (out_.Size() > before) {
    line_empty_ = false;
    line_last_ = out_.Last();
  }
  if (!piece.text.Empty()) line_last_origin_ = piece.text.Origin(piece.text.Size() - 1);
  if (piece.last) EndLine(piece);
}

void MarkupFilter::EndLine(const LinePiece& piece) {
  if (!in_item_) {
    out_.AddAll(piece.end);
    return;
  }
  held_end_.Clear();
  held_end_.AddAll(piece.end);
  end_held_ = true;
  // An item line whose text came to nothing gets no '.'.
  dot_due_ = !line_empty_ && !IsSentenceTerminator(line_last_);
  dot_origin_ = piece.end.Empty() ? line_last_origin_ : piece.end.Origin(0);
}

void MarkupFilter::ReleaseEnd() {
  if (!end_held_) return;
  out_.AddAll(held_end_);
  end_held_ = false;
}

void MarkupFilter::EndItem() {
  if (!in_item_) return;
  // The '.' goes in before the held line end, so "- a" and its '\n' become "a." and then '\n'.
  if (end_held_ && dot_due_) out_.Add('.', dot_origin_);
  ReleaseEnd();
  in_item_ = false;
}

std::size_t MarkupFilter::HeldBytes() const {
  return reading_.text.HeldBytes() + reading_.end.HeldBytes() + waiting_line_.text.HeldBytes() +
         waiting_line_.end.HeldBytes() + text_.HeldBytes() + held_end_.HeldBytes() +
         out_.HeldBytes();
}

}  // namespace stylar::markup
