#pragma once
// Where the reader's list entries come from. Allocation failure is a value
// here (a null pointer), so the reader can end the program with its own
// message; tests put an allocator in that fails on purpose.

#include <cstddef>
#include <cstdlib>

namespace fontconv {

struct NodeAllocator {
  void* (*allocate)(std::size_t size) = [](std::size_t size) { return std::malloc(size); };
  void (*release)(void* block) = [](void* block) { std::free(block); };
};

}  // namespace fontconv
