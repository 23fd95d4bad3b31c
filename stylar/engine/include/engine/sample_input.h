#pragma once
// The document as the scanner reads it: a ByteSource with the end of the data
// told apart from a lone Ctrl-Z inside it, which the scanner reads and skips.
// Bytes the source holds ready are taken inline from the view it last gave
// of them, and handed back as taken before the source is next called; the
// source is called only when none are ready, and asked about a failed read
// only after such a call.
#include <cstddef>
#include <cstdint>

#include "engine/byte_source.h"

namespace stylar {

class SampleInput {
 public:
  explicit SampleInput(ByteSource& source) : source_(source) { ViewReady(); }
  // The source learns what was taken of its ready bytes.
  ~SampleInput() { HandBack(); }
  SampleInput(const SampleInput&) = delete;
  SampleInput& operator=(const SampleInput&) = delete;

  // The next byte; 26 at the end of the data, without advancing.
  uint8_t ReadByte() {
    if (next_ != end_ && state_ == State::kReading) return *next_++;
    return ReadByteOutside();
  }
  // True when the data has ended: no byte is left, or the next byte is 26
  // and nothing or a second 26 follows it. Looks one byte past a 26 to tell;
  // once ended, the data stays ended.
  bool AtEnd() {
    if (next_ != end_ && state_ == State::kReading && *next_ != kEndOfData) return false;
    return AtEndOutside();
  }
  // True when a read has failed since the last call (the source is asked
  // only when it has been read since).
  bool ReadFailed() {
    if (!called_source_) return false;
    called_source_ = false;
    return source_.ReadFailed();
  }
  // How many of the bytes that come next, up to `most`, are `a` or `b` and
  // held ready by the source; Skip(n) then takes n of them.
  std::size_t ReadyRun(uint8_t a, uint8_t b, std::size_t most);
  void Skip(std::size_t count) { next_ += count; }

 private:
  uint8_t ReadByteOutside();
  bool AtEndOutside();
  // Tells the source how many of the ready bytes in view were taken.
  void HandBack();
  // Takes the source's ready bytes into view.
  void ViewReady();

  enum class State {
    kReading,
    kHeldCtrlZ,  // a lone 26 taken from the source by AtEnd comes next
    kEnded,
  };

  ByteSource& source_;
  State state_ = State::kReading;
  bool called_source_ = true;  // since ReadFailed last asked
  // The source's ready bytes as last viewed, and the next one to take.
  const uint8_t* viewed_ = nullptr;
  const uint8_t* next_ = nullptr;
  const uint8_t* end_ = nullptr;
};

}  // namespace stylar
