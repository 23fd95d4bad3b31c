#pragma once
// The document as the scanner reads it: a ByteSource with the end of the data
// told apart from a lone Ctrl-Z inside it, which the scanner reads and skips.
#include <cstdint>

#include "engine/byte_source.h"

namespace stylar {

class SampleInput {
 public:
  explicit SampleInput(ByteSource& source) : source_(source) {}

  // The next byte; 26 at the end of the data, without advancing.
  uint8_t ReadByte();
  // True when the data has ended: no byte is left, or the next byte is 26
  // and nothing or a second 26 follows it. Looks one byte past a 26 to tell;
  // once ended, the data stays ended.
  bool AtEnd();
  bool ReadFailed() { return source_.ReadFailed(); }

 private:
  ByteSource& source_;
  bool ended_ = false;
  bool held_ctrl_z_ = false;  // a lone 26 taken from the source by AtEnd
};

}  // namespace stylar
