/*
 * Handles reads the inline paths cannot: a 26 is taken from the source to see what follows, and
 * state_ carries the verdict to later calls.
 */
#include "engine/sample_input.h"

#include <algorithm>

#include "text/byte_runs.h"

namespace stylar {

uint8_t SampleInput::ReadByteOutside() {
  if (state_ == State::kEnded) return kEndOfData;
  if (state_ == State::kHeldCtrlZ) {
    state_ = State::kReading;
    return kEndOfData;
  }
  called_source_ = true;
  return source_.ReadByte();
}

bool SampleInput::AtEndOutside() {
  if (state_ == State::kEnded) return true;
  if (state_ == State::kHeldCtrlZ) return false;
  called_source_ = true;
  if (!source_.AtEnd()) return false;
  // The source is at its end or at a 26: take that byte and look at the next.
  source_.ReadByte();
  // After "26 26" the data ends with the second unread; after "26 A" the first is held.
  if (source_.AtEnd()) {
    state_ = State::kEnded;
    return true;
  }
  state_ = State::kHeldCtrlZ;
  return false;
}

std::size_t SampleInput::ReadyRun(uint8_t a, uint8_t b, std::size_t most) {
  // A held 26 comes before the source's ready bytes, so none of them count as next.
  if (state_ != State::kReading) return 0;
  const uint8_t* next = source_.ReadyNext();
  const std::size_t ready = static_cast<std::size_t>(source_.ReadyEnd() - next);
  return LeadingRun(next, std::min(ready, most), a, b);
}

}  // namespace stylar
