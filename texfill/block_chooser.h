#pragma once
// The choice of the next block of greeked text.
#include <cstdint>
#include <random>

namespace texfill {

class BlockChooser {
 public:
  virtual ~BlockChooser() = default;
  // The number of the next block, 1 to 5.
  virtual int NextBlock() = 0;
};

// Blocks drawn with equal chances from one pseudo-random sequence, seeded
// once. Re-seeding from the clock before every block, as a slow machine could
// afford, would repeat a block for as long as the clock stood still.
//
// The engine is std::mt19937_64, whose sequence for a seed the C++ standard
// fixes, and every draw is made from its raw output with integer arithmetic
// (no library distribution), so one seed gives the same blocks on every
// machine and build.
class RandomBlockChooser : public BlockChooser {
 public:
  // The blocks of seed; SystemSeed() gives one that differs from run to run.
  explicit RandomBlockChooser(uint64_t seed) : engine_(seed) {}

  // floor(r x 5 + 1) for the draw r of NextUniform, computed exactly.
  int NextBlock() override;
  // A draw r with 0 <= r < 1, every value of 53 bits equally likely.
  double NextUniform();

 private:
  std::mt19937_64 engine_;
};

// A seed from the system's entropy source, or from the clock and the process
// id when that source is unavailable. Cannot fail.
uint64_t SystemSeed();

}  // namespace texfill
