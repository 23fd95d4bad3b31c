#pragma once
// What texfill needs of the system it runs on: the real one wires standard
// input and output, the terminal, the files and the entropy source; tests
// put fakes in their place.
#include <cstdint>
#include <string_view>

#include "console.h"
#include "output_files.h"

namespace texfill {

class System {
 public:
  virtual ~System() = default;
  // The dialogue's console, made when first asked for.
  virtual Console& DialogueConsole() = 0;
  virtual FileSystem& Files() = 0;
  // A seed that differs from run to run.
  virtual uint64_t FreshSeed() = 0;
  // Standard output and standard error for whole messages; a stream that
  // cannot take them loses them, as there is nowhere to report that.
  virtual void WriteOutput(std::string_view text) = 0;
  virtual void WriteError(std::string_view text) = 0;
  // From now on a write to a pipe whose reader has gone fails with EPIPE,
  // instead of ending the program at once.
  virtual void IgnoreBrokenPipes() = 0;
};

}  // namespace texfill
