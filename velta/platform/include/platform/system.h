// What a run of VELTA needs of the world: the files, and the console that
// stands for the DOS print and key services. The real system wires this
// process's own; tests put fakes in their place.
#pragma once

#include <string_view>

#include "platform/console.h"
#include "platform/file_system.h"

namespace velta {

class System {
 public:
  virtual ~System() = default;
  virtual FileSystem& Files() = 0;
  // Standard output, and the key of the page question from standard input.
  virtual Console& Terminal() = 0;
  // Writes text to standard error whole; 0, or the errno of the failed write.
  virtual int WriteError(std::string_view text) = 0;
};

}  // namespace velta
