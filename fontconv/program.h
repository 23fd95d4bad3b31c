#pragma once
// fontconv as a whole: its arguments read, then the dialogue, the script
// form, the usage or the version.

#include <cstdio>
#include <string>
#include <vector>

#include "node_allocator.h"

namespace fontconv {

struct StandardStreams {
  std::FILE* in;
  std::FILE* out;
  std::FILE* err;
};

// Runs the program with `arguments` (those after its name) on `streams`
// and returns its exit status: 0 after --help and --version; the dialogue's
// or the script form's status; 2 after a usage error, whose reason and the
// usage go to the error stream.
int RunProgram(const std::vector<std::string>& arguments, const StandardStreams& streams,
               NodeAllocator allocator = {});

}  // namespace fontconv
