#include "text/byte_runs.h"

namespace stylar {

int LaneSum(Bytes16 v) {
  uint64_t halves[2];
  std::memcpy(halves, &v, sizeof v);
  int sum = 0;
  for (uint64_t x : halves) {
    // Pairs of bytes into 16-bit sums first, so that no sum overflows a byte.
    x = (x & 0x00FF00FF00FF00FFu) + ((x >> 8) & 0x00FF00FF00FF00FFu);
    sum += static_cast<int>((x * 0x0001000100010001u) >> 48);
  }
  return sum;
}

std::size_t LeadingRun(const uint8_t* bytes, std::size_t size, uint8_t a, uint8_t b) {
  const Bytes16 first = Splat16(a), second = Splat16(b);
  std::size_t i = 0;
  while (i + 16 <= size) {
    const Bytes16 v = Load16(bytes + i);
    if (!AllLanes(Equal16(v, first) | Equal16(v, second))) break;
    i += 16;
  }
  while (i < size && (bytes[i] == a || bytes[i] == b)) ++i;
  return i;
}

}  // namespace stylar
