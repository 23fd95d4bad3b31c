#include "block_chooser.h"

#include <time.h>
#include <unistd.h>

#include "blocks.h"

namespace texfill {

RandomBlockChooser::RandomBlockChooser() {
  uint64_t seed = 0;
  if (getentropy(&seed, sizeof seed) != 0) {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    seed = static_cast<uint64_t>(now.tv_sec) * 1000000007u + static_cast<uint64_t>(now.tv_nsec) +
           (static_cast<uint64_t>(getpid()) << 40);
  }
  state_ = seed;
}

// splitmix64: a full-period generator whose every output bit is well mixed.
double RandomBlockChooser::NextUniform() {
  state_ += 0x9E3779B97F4A7C15u;
  uint64_t z = state_;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
  z ^= z >> 31;
  return static_cast<double>(z >> 11) * 0x1.0p-53;
}

int RandomBlockChooser::NextBlock() {
  int block = static_cast<int>(NextUniform() * kBlockCount) + 1;
  return block > kBlockCount ? kBlockCount : block;
}

}  // namespace texfill
