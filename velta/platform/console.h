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
};

// Standard output and input of this process. A terminal on standard input is
// read one key at a time without Enter; otherwise the next byte is the key.
// From the first call on, a standard output that is closed by its reader
// makes writes fail instead of ending the process.
Console& TerminalConsole();

// Sends what Print has buffered to standard output; the real console does
// this itself before each key and at exit, through this function.
void FlushTerminalConsole();

}  // namespace velta
