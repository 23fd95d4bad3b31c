#pragma once
// The program keeps its fixed notices scrambled in its data and turns them
// back into text only when it writes them.

#include <array>
#include <cstddef>
#include <cstdint>

namespace fontconv {

inline constexpr std::uint16_t kScrambleSeed = 0x6B3D;
inline constexpr std::uint16_t kScrambleMultiplier = 0x9E35;
inline constexpr std::uint16_t kScrambleAddend = 0x2C61;

// Turns `size` stored bytes at `bytes` back into their text, in place.
// Each result byte is the stored byte XOR the key's high byte; the key then
// advances from the stored byte. Cannot fail.
void Unscramble(std::uint8_t* bytes, std::size_t size);

// The inverse of Unscramble, for building the stored form at compile time:
// returns the first N bytes of `text` scrambled (text shorter than N is
// padded with NUL bytes before scrambling).
template <std::size_t N>
constexpr std::array<std::uint8_t, N> Scramble(const char* text) {
  std::array<std::uint8_t, N> stored{};
  std::uint16_t key = kScrambleSeed;
  bool ended = false;
  for (std::size_t i = 0; i < N; ++i) {
    if (!ended && text[i] == '\0') ended = true;
    const auto plain = static_cast<std::uint8_t>(ended ? 0 : text[i]);
    const auto b = static_cast<std::uint8_t>(plain ^ (key >> 8));
    stored[i] = b;
    key = static_cast<std::uint16_t>((std::uint32_t{b} + key) * kScrambleMultiplier +
                                     kScrambleAddend);
  }
  return stored;
}

}  // namespace fontconv
