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
  // Drops keys typed ahead on a terminal; a pipe or file keeps its bytes.
  virtual void FlushKeys() = 0;
  // Reads one key and echoes it. Returns the key's byte, or -1 when
  // standard input has ended or cannot be read.
  virtual int ReadKeyWithEcho() = 0;
  // Ends the keys of one question: a terminal gets its own modes back. The
  // modes stay set between keys, so a key typed early is not echoed twice.
  virtual void EndKeys() {}
};

// Standard output and input of this process. A terminal on standard input is
// read one key at a time without Enter; otherwise the next byte is the key.
// From the first call on, a standard output that is closed by its reader
// makes writes fail instead of ending the process.
Console& TerminalConsole();

// Sends what Print has buffered to standard output and gives a terminal its
// modes back; the real console does the first itself before each key, and
// main calls this at exit.
void FlushTerminalConsole();

}  // namespace velta
