#include "unscramble.h"

namespace fontconv {

void Unscramble(std::uint8_t* bytes, std::size_t size) {
  std::uint16_t key = kScrambleSeed;
  for (std::size_t i = 0; i < size; ++i) {
    const std::uint8_t b = bytes[i];
    bytes[i] = static_cast<std::uint8_t>(b ^ (key >> 8));
    // The key follows the stored byte, so the text can be recovered in place.
    key = static_cast<std::uint16_t>((std::uint32_t{b} + key) * kScrambleMultiplier +
                                     kScrambleAddend);
  }
}

}  // namespace fontconv
