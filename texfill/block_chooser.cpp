#include "block_chooser.h"

#include <time.h>
#include <unistd.h>

#include "blocks.h"

namespace texfill {

namespace {
constexpr int kDrawBits = 53;
}

uint64_t SystemSeed() {
  uint64_t seed = 0;
  if (getentropy(&seed, sizeof seed) != 0) {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    seed = static_cast<uint64_t>(now.tv_sec) * 1000000007u + static_cast<uint64_t>(now.tv_nsec) +
           (static_cast<uint64_t>(getpid()) << 40);
  }
  return seed;
}

double RandomBlockChooser::NextUniform() {
  return static_cast<double>(engine_() >> (64 - kDrawBits)) * 0x1.0p-53;
}

int RandomBlockChooser::NextBlock() {
  // With m the top 53 bits, r = m / 2^53 and floor(r x 5) = (m x 5) >> 53;
  // m x 5 stays below 2^56, so no rounding of floating point enters.
  const uint64_t m = engine_() >> (64 - kDrawBits);
  return static_cast<int>((m * kBlockCount) >> kDrawBits) + 1;
}

}  // namespace texfill
