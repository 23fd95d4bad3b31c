#pragma once
// A document cut into lines: a line ends at a line feed, a carriage return
// just before it belongs to the line end, and the last line may lack one. A
// line is held whole up to kLongLine characters (its end not counted); a
// longer one comes in pieces of that many, so that nothing unbounded is held.
#include <cstddef>
#include <cstdint>

#include "markup/marked_source.h"
#include "markup/marked_text.h"

namespace stylar::markup {

// The longest line held whole; longer lines are prose (see LineShape). Some
// 2,500 words: far past the longest sentence the scanner reads, and small
// enough that the filter's memory stays under 3 MiB (kMostHeldBytes).
constexpr std::size_t kLongLine = 16 * 1024;

struct LinePiece {
  MarkedText text;         // the characters, without the line end
  MarkedText end;          // "\n" or "\r\n" on the last piece; empty at the document's end
  bool first = true;       // the line's first piece
  bool last = true;        // the line's last piece
  bool long_line = false;  // the line is longer than kLongLine
};

class LineSplitter {
 public:
  explicit LineSplitter(MarkedSource& document) : document_(document) {}

  // Fills `piece` with the next piece, reading no further than its end (and
  // one character past a carriage return). False once the document has ended.
  bool Next(LinePiece& piece);

 private:
  bool Refill();
  // Hands out a full piece of a long line; the line goes on in the next.
  bool Cut(LinePiece& piece);
  bool Finish(LinePiece& piece);

  MarkedSource& document_;
  MarkedBlock block_;
  std::size_t at_ = 0;
  bool ended_ = false;
  bool mid_line_ = false;  // the last piece handed out was cut from a long line
  // A carriage return read and not yet known to end a line (it does when a
  // line feed follows).
  bool return_held_ = false;
  uint64_t return_origin_ = 0;
};

}  // namespace stylar::markup
