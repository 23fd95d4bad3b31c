#pragma once
// The changes inside a kept line, in their order: block-quote and list marks
// at its start, code spans, HTML, images and links, addresses, escapes and
// emphasis, then runs of spaces made one and those at the line's ends
// removed. A long line is changed piece by piece: a construct across the
// edge of two pieces is left as it stands, the spaces are folded across it.
#include <cstddef>
#include <cstdint>

#include "markup/line_splitter.h"
#include "markup/marked_text.h"

namespace stylar::markup {

class LineText {
 public:
  // Starts on a piece of a kept line; returns true when it is a line's first
  // piece and a list marker begins it (after block-quote marks).
  bool Begin(const LinePiece& piece);
  // Adds the changed text of the same piece to `out` (its line end is the
  // caller's).
  void Finish(const LinePiece& piece, MarkedText& out);
  // The memory its buffers hold.
  std::size_t HeldBytes() const;

 private:
  // Adds `in` to `out` with runs of spaces made one, none at the line's ends.
  void FoldSpaces(const MarkedText& in, MarkedText& out);

  std::size_t marks_ = 0;    // of the piece begun
  bool in_comment_ = false;  // an HTML comment goes on from an earlier line
  // A space to add before the next character of the line, and its origin.
  bool space_due_ = false;
  uint64_t space_origin_ = 0;
  bool line_started_ = false;  // a character of the line has been added
  MarkedText a_, b_;           // the text between two changes
};

}  // namespace stylar::markup
