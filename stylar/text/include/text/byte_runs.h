#pragma once
// Runs of bytes found sixteen at a time, through the compiler's vector
// extension (the machine's SIMD instructions where it has them, plain words
// elsewhere): a vector of sixteen bytes in reading order, and tests on it
// that give 0xFF in each byte that passes and 0 in each that does not.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace stylar {

using Bytes16 = uint8_t __attribute__((vector_size(16)));

// The sixteen bytes at `bytes`, which need no alignment.
inline Bytes16 Load16(const uint8_t* bytes) {
  Bytes16 v;
  std::memcpy(&v, bytes, sizeof v);
  return v;
}
// Sixteen times `b`.
inline Bytes16 Splat16(uint8_t b) { return Bytes16{} + b; }
inline Bytes16 Equal16(Bytes16 a, Bytes16 b) { return std::bit_cast<Bytes16>(a == b); }
inline Bytes16 Above16(Bytes16 a, Bytes16 b) { return std::bit_cast<Bytes16>(a > b); }
// True when any byte of `v` is not 0.
inline bool AnyLane(Bytes16 v) {
  uint64_t halves[2];
  std::memcpy(halves, &v, sizeof v);
  return (halves[0] | halves[1]) != 0;
}
// True when every byte of `v` is 0xFF.
inline bool AllLanes(Bytes16 v) {
  uint64_t halves[2];
  std::memcpy(halves, &v, sizeof v);
  return (halves[0] & halves[1]) == ~uint64_t{0};
}
// The sum of the sixteen bytes of `v`.
int LaneSum(Bytes16 v);

// How many of the `size` bytes at `bytes` come before the first that is
// neither `a` nor `b`.
std::size_t LeadingRun(const uint8_t* bytes, std::size_t size, uint8_t a, uint8_t b);

}  // namespace stylar
