#pragma once
// What texfill needs of the system it runs on: the real one wires standard
// input and output, the terminal, the files and the entropy source; tests
// put fakes in their place.
#include <csignal>
#include <cstdint>
#include <string_view>

#include "console.h"
#include "file_system.h"

namespace texfill {

class System {
 public:
  virtual ~System() = default;
  // The dialogue's console, made when first asked for.
  virtual Console& DialogueConsole() = 0;
  virtual FileSystem& Files() = 0;
  // A seed that differs from run to run.
  virtual uint64_t FreshSeed() = 0;
  // Write all of text to standard output or standard error. Each returns 0,
  // or the errno of the write that failed (EBADF for a standard output the
  // program was started without).
  virtual int WriteOutput(std::string_view text) = 0;
  virtual int WriteError(std::string_view text) = 0;
  // From now on a write to a pipe whose reader has gone fails with EPIPE,
  // instead of ending the program at once.
  virtual void IgnoreBrokenPipes() = 0;
  // Ends the program as the broken-pipe signal ends it when not ignored, as
  // the tools around it end when the reader of their output goes away. Does
  // not return on the real system; returns the status a shell would show
  // (kBrokenPipeStatus) where it can only be recorded.
  virtual int EndByBrokenPipe() = 0;
};

// The status a shell shows for a program that the broken-pipe signal ended.
inline constexpr int kBrokenPipeStatus = 128 + SIGPIPE;

}  // namespace texfill
