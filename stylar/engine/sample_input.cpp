#include "engine/sample_input.h"

namespace stylar {

uint8_t SampleInput::ReadByte() {
  if (ended_) return kEndOfData;
  if (held_ctrl_z_) {
    held_ctrl_z_ = false;
    return kEndOfData;
  }
  return source_.ReadByte();
}

bool SampleInput::AtEnd() {
  if (ended_) return true;
  if (held_ctrl_z_) return false;
  if (!source_.AtEnd()) return false;
  // The source is at its end or at a 26: take that byte and look at the next.
  source_.ReadByte();
  if (source_.AtEnd()) {
    ended_ = true;
    return true;
  }
  held_ctrl_z_ = true;
  return false;
}

}  // namespace stylar
