#pragma once
// What a run of FACELIST needs of the world: the files, standard output (the
// DOS print service) and standard error. The real system wires this
// process's own; tests put fakes in their place.
#include <string_view>

#include "file_system.h"

namespace facelist {

class System {
 public:
  virtual ~System() = default;
  virtual FileSystem& Files() = 0;
  // Each writes text whole; 0, or the errno of the write that failed.
  virtual int WriteOutput(std::string_view text) = 0;
  virtual int WriteError(std::string_view text) = 0;
};

}  // namespace facelist
