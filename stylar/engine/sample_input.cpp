/*
 * Hands out the document's bytes from a stretch the source has ready, telling the source how many
 * were used before calling it again and then viewing afresh. The state decides first: a lone
 * Ctrl-Z taken while testing for the end is held for the next read.
 */
#include "engine/sample_input.h"

#include <algorithm>

#include "text/byte_runs.h"

namespace stylar {

void SampleInput::HandBack() {
  if (next_ != viewed_) source_.Take(static_cast<std::size_t>(next_ - viewed_));
  viewed_ = next_;
}

void SampleInput::ViewReady() {
  const std::span<const uint8_t> ready = source_.Ready();
  viewed_ = next_ = ready.data();
  end_ = ready.data() + ready.size();
}

uint8_t SampleInput::ReadByteOutside() {
  if (state_ == State::kEnded) return kEndOfData;
  if (state_ == State::kHeldCtrlZ) {
    state_ = State::kReading;
    return kEndOfData;
  }
  called_source_ = true;
  HandBack();
  const uint8_t byte = source_.ReadByte();
  ViewReady();
  return byte;
}

bool SampleInput::AtEndOutside() {
  if (state_ == State::kEnded) return true;
  if (state_ == State::kHeldCtrlZ) return false;
  called_source_ = true;
  HandBack();
  const bool at_end = source_.AtEnd();
  if (at_end) {
    // The source is at its end or at a 26: take that byte and look at the next.
    source_.ReadByte();
    if (source_.AtEnd()) {
      state_ = State::kEnded;
    } else {
      // More data follows this 26, which has left the source, so the next ReadByteOutside must
      // give it out.
      state_ = State::kHeldCtrlZ;
    }
  }
  ViewReady();
  return state_ == State::kEnded;
}

std::size_t SampleInput::ReadyRun(uint8_t a, uint8_t b, std::size_t most) {
  // A held 26 comes before the bytes in view.
  if (state_ != State::kReading) return 0;
  const std::size_t ready = static_cast<std::size_t>(end_ - next_);
  return LeadingRun(next_, std::min(ready, most), a, b);
}

}  // namespace stylar
