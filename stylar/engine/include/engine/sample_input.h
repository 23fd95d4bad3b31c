#pragma once
// The document as the scanner reads it: a ByteSource with the end of the data
// told apart from a lone Ctrl-Z inside it, which the scanner reads and skips.
// Bytes the source holds ready are taken inline; the source is called only
// when none are, and asked about a failed read only after such a call.
#include <cstddef>
#include <cstdint>

#include "engine/byte_source.h"

namespace stylar {

class SampleInput {
 public:
  explicit SampleInput(ByteSource& source) : source_(source) {}

  // The next byte; 26 at the end of the data, without advancing.
  uint8_t ReadByte() {
    const uint8_t*& next = source_.ReadyNext();
    if (next != source_.ReadyEnd() && state_ == State::kReading) return *next++;
    return ReadByteOutside();
  }
  // True when the data has ended: no byte is left, or the next byte is 26
  // and nothing or a second 26 follows it. Looks one byte past a 26 to tell;
  // once ended, the data stays ended.
  bool AtEnd() {
    const uint8_t* next = source_.ReadyNext();
    if (next != source_.ReadyEnd() && state_ == State::kReading && *next != kEndOfData) {
      return false;
    }
    return AtEndOutside();
  }
  // True once for each read that has failed since the last call.
  bool ReadFailed() {
    if (!called_source_) return false;
    called_source_ = false;
    return source_.ReadFailed();
  }
  // How many of the bytes that come next, up to `most`, are `a` or `b` and
  // held ready by the source; Skip(n) then takes n of them.
  std::size_t ReadyRun(uint8_t a, uint8_t b, std::size_t most);
  void Skip(std::size_t count) { source_.ReadyNext() += count; }

 private:
  uint8_t ReadByteOutside();
  bool AtEndOutside();

  enum class State {
    kReading,
    kHeldCtrlZ,  // a lone 26 taken from the source by AtEnd comes next
    kEnded,
  };

  ByteSource& source_;
  State state_ = State::kReading;
  bool called_source_ = true;  // since ReadFailed last asked
};

}  // namespace stylar
