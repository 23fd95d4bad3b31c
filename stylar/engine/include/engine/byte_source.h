#pragma once
// What the engine reads and asks while it scans: the document's bytes, as a
// DOS text file gives them, and whether the user has pressed Esc. The program
// hands it the shell's SampleFile and keyboard; a report without a screen can
// hand it any file and no keyboard; tests hand it a string.
#include <cstdint>
#include <functional>

namespace stylar {

// Ctrl-Z, which ends the data of a DOS text file.
constexpr uint8_t kEndOfData = 26;

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // The next byte; at the end of the data 26, without advancing.
  virtual uint8_t ReadByte() = 0;
  // True when no byte is left or the next byte is 26 (a 26 is still read as
  // it stands), and after a failed read.
  virtual bool AtEnd() = 0;
  // True once for each read that has failed since the last call; the source
  // has told the user by then (the program shows the DOS message).
  virtual bool ReadFailed() = 0;
};

// Asked at every step of the scan; true when the user has pressed Esc, which
// ends the scan. An empty poll never ends it.
using EscPoll = std::function<bool()>;

}  // namespace stylar
