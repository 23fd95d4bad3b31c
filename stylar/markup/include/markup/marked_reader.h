#pragma once
// The characters of a MarkedSource read as the engine reads a document: one
// at a time, with 26 (Ctrl-Z) at the end, or taken in place from ReadyNext()
// to ReadyEnd(); and the origin of each. A byte source of the engine's is
// this and a way to tell a failed read: it shares ReadyNext and ReadyEnd.
#include <cstddef>
#include <cstdint>

#include "markup/marked_source.h"

namespace stylar::markup {

// What ReadByte gives at the end of the characters.
constexpr uint8_t kCtrlZ = 26;

class MarkedReader {
 public:
  explicit MarkedReader(MarkedSource& source) : source_(source) {}

  // The next character; 26 at the end, without advancing.
  uint8_t ReadByte() { return next_ != end_ || Refill() ? *next_++ : kCtrlZ; }
  // True when no character is left or the next one is 26.
  bool AtEnd() { return (next_ == end_ && !Refill()) || *next_ == kCtrlZ; }

  // The characters ready in place, taken by advancing ReadyNext() (never
  // past ReadyEnd()). ReadByte and AtEnd may move both to the next block.
  const uint8_t*& ReadyNext() { return next_; }
  const uint8_t* const& ReadyEnd() const { return end_; }
  // The origin of the character at `at`, which lies in the block ready now
  // (from its first character, taken or not, up to ReadyEnd()).
  uint64_t OriginOf(const uint8_t* at) const {
    return block_.OriginAt(static_cast<std::size_t>(at - block_.chars));
  }

 private:
  bool Refill();

  MarkedSource& source_;
  MarkedBlock block_;
  bool ended_ = false;
  const uint8_t* next_ = nullptr;
  const uint8_t* end_ = nullptr;
};

}  // namespace stylar::markup
