#pragma once
// The choice of the next block of greeked text.
#include <cstdint>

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
class RandomBlockChooser : public BlockChooser {
 public:
  // Seeds from the system's entropy source, or from the clock and the process
  // id when that source is unavailable.
  RandomBlockChooser();
  explicit RandomBlockChooser(uint64_t seed) : state_(seed) {}

  int NextBlock() override;
  // A draw r with 0 <= r < 1, every value of 53 bits equally likely.
  double NextUniform();

 private:
  uint64_t state_;
};

}  // namespace texfill
