#pragma once
// What a run of Stylar needs of the world: the file system, the standard
// streams, and a PC for the full screen.
#include <ostream>
#include <string>
#include <string_view>

#include "platform/file_system.h"
#include "platform/pc.h"

namespace stylar {

class System {
 public:
  virtual ~System() = default;

  // The file system every document and directory is reached through.
  virtual FileSystem& Files() = 0;
  // Standard input, as a handle that Files() reads (the report's "-").
  virtual int StandardInput() = 0;
  // Standard output and error. A write that fails leaves the stream failed
  // (its state), for the caller to see when it flushes.
  virtual std::ostream& Out() = 0;
  virtual std::ostream& Err() = 0;
  // Writes `bytes` to standard output at once, after what Out() holds.
  // Returns 0, or the errno of the write that failed.
  virtual int WriteOut(std::string_view bytes) = 0;

  // Takes over the terminal as the PC the full screen runs on, until
  // CloseScreen. Null, with a one-line reason in `error`, when it cannot;
  // the terminal is then left as it was.
  virtual Pc* OpenScreen(std::string& error) = 0;
  // Gives the terminal back in its normal modes, the last screen left on it.
  virtual void CloseScreen() = 0;
};

}  // namespace stylar
