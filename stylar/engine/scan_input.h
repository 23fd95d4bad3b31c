#pragma once
// What the sample scanner reads from and asks while it works: the document's
// bytes, the keyboard poll and the pending I/O result. The program hands it the
// shell's SampleFile and toolkit; tests hand it a string.
#include <cstdint>

#include "platform/key_codes.h"

namespace stylar {

constexpr uint8_t kEndOfData = 26;  // Ctrl-Z

class ScanInput {
 public:
  virtual ~ScanInput() = default;
  // The next byte of the document; at the end 26, without advancing.
  virtual uint8_t ReadByte() = 0;
  // True when the data has ended: no byte is left, or the next byte is 26 and
  // nothing or a second 26 follows it. A single 26 inside the text is no end;
  // the scanner reads and skips it.
  virtual bool AtEnd() = 0;
  // True when a file operation has failed since the last call; the user has
  // been shown its message by then.
  virtual bool CheckIoResult() = 0;
  // A waiting key value without waiting, or kNoKey.
  virtual uint8_t PollKey() = 0;
};

}  // namespace stylar
