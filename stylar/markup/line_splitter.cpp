#include "markup/line_splitter.h"

#include <algorithm>

namespace stylar::markup {

bool LineSplitter::Refill() {
  if (ended_) return false;
  if (!document_.NextBlock(block_)) {
    ended_ = true;
    block_ = {};
  }
  at_ = 0;
  return !ended_;
}

bool LineSplitter::Cut(LinePiece& piece) {
  piece.last = false;
  piece.long_line = true;
  mid_line_ = true;
  return true;
}

bool LineSplitter::Finish(LinePiece& piece) {
  piece.last = true;
  mid_line_ = false;
  return true;
}

bool LineSplitter::Next(LinePiece& piece) {
  piece.text.Clear();
  piece.end.Clear();
  piece.first = !mid_line_;
  piece.long_line = mid_line_;
  const auto full = [&piece] { return piece.text.Size() == kLongLine; };
  while (at_ < block_.size || Refill()) {
    const uint8_t c = block_.chars[at_];
    const uint64_t origin = block_.OriginAt(at_);
    if (return_held_) {
      if (c == '\n') {
        piece.end.Add('\r', return_origin_);
        piece.end.Add('\n', origin);
        ++at_;
        return_held_ = false;
        return Finish(piece);
      }
      // Not a line end after all: a character of the line, looked at again.
      if (full()) return Cut(piece);
      piece.text.Add('\r', return_origin_);
      return_held_ = false;
      continue;
    }
    if (c == '\n') {
      piece.end.Add('\n', origin);
      ++at_;
      return Finish(piece);
    }
    if (c == '\r') {
      return_held_ = true;
      return_origin_ = origin;
      ++at_;
      continue;
    }
    if (full()) return Cut(piece);
    // The characters up to the next line end or carriage return, at once.
    std::size_t end = at_ + 1;
    const std::size_t most = std::min(block_.size, at_ + (kLongLine - piece.text.Size()));
    while (end < most && block_.chars[end] != '\n' && block_.chars[end] != '\r') ++end;
    piece.text.AddBlock(block_, at_, end);
    at_ = end;
  }
  if (return_held_) {
    if (full()) return Cut(piece);
    piece.text.Add('\r', return_origin_);
    return_held_ = false;
  }
  // A piece after a cut always holds the character that did not fit.
  if (!mid_line_ && piece.text.Empty()) return false;
  return Finish(piece);
}

}  // namespace stylar::markup
