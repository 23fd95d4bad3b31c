// The DOS print and key services VELTA uses: text to standard output, and
// one key for the page question.
#pragma once

#include <string_view>

namespace velta {

class Console {
 public:
  virtual ~Console() = default;
  // Appends text to standard output (the caller supplies CR LF itself).
  virtual void Print(std::string_view text) = 0;
  // Sends what Print has kept back; 0, or the errno of the write that
  // failed (what was kept is then dropped: there is nowhere to show it).
  virtual int Flush() = 0;
  // Drops keys typed ahead on a terminal; a pipe or file keeps its bytes.
  virtual void FlushKeys() = 0;
  // Reads one key and echoes it. Returns the key's byte, or -1 when
  // standard input has ended or cannot be read.
  virtual int ReadKeyWithEcho() = 0;
  // Ends the keys of one question: a terminal gets its own modes back. The
  // modes stay set between keys, so a key typed early is not echoed twice.
  virtual void EndKeys() {}
};

}  // namespace velta
