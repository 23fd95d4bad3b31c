#pragma once
// What a run of fontconv needs of the world: the file services, the three
// standard streams and memory. The real system wires this machine's; tests
// put fakes in their place.

#include "file_stream.h"
#include "file_system.h"
#include "node_allocator.h"

namespace fontconv {

class System {
 public:
  virtual ~System() = default;

  virtual FileSystem& Files() = 0;
  // Standard input, output and error, through the file services. A stream
  // whose descriptor was closed when the program started fails every call
  // with EBADF (its Descriptor() is -1).
  virtual FileStream& Input() = 0;
  virtual FileStream& Output() = 0;
  virtual FileStream& Errors() = 0;
  // Where the AFM reader's list entries come from.
  virtual NodeAllocator Memory() = 0;
};

}  // namespace fontconv
