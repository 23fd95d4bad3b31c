#pragma once
// A reading of UTF-8 of the Stylar targets' own, from the rules rather than
// from the program's decoder, to check the program against: the sequence at
// a place in some bytes, whole, cut off by their end, or stray.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace utf8_reading {

// The well-formed sequences: the lead bytes of each length and the range
// of the byte after the lead; the other bytes are 80h to BFh.
struct WellFormed {
  uint8_t lead_low, lead_high, second_low, second_high;
  int length;
};
constexpr WellFormed kWellFormed[] = {
    {0xC2, 0xDF, 0x80, 0xBF, 2},
    {0xE0, 0xE0, 0xA0, 0xBF, 3},
    {0xE1, 0xEC, 0x80, 0xBF, 3},
    {0xED, 0xED, 0x80, 0x9F, 3},
    {0xEE, 0xEF, 0x80, 0xBF, 3},
    {0xF0, 0xF0, 0x90, 0xBF, 4},
    {0xF1, 0xF3, 0x80, 0xBF, 4},
    {0xF4, 0xF4, 0x80, 0x8F, 4},
};

enum class Form { kWhole, kCut, kStray };

// The sequence at `at` of the first `end` bytes of `s`: its form, and for a
// whole one its length and character (a byte below 80h is one of length 1).
inline Form SequenceAt(std::string_view s, size_t at, size_t end, int& length, char32_t& code) {
  const uint8_t lead = s[at];
  length = 1;
  code = lead;
  if (lead < 0x80) return Form::kWhole;
  for (const WellFormed& w : kWellFormed) {
    if (lead < w.lead_low || lead > w.lead_high) continue;
    char32_t c = lead & (0xFF >> (w.length + 1));
    for (int k = 1; k < w.length; ++k) {
      if (at + k >= end) return Form::kCut;
      const uint8_t b = s[at + k];
      const uint8_t low = k == 1 ? w.second_low : 0x80, high = k == 1 ? w.second_high : 0xBF;
      if (b < low || b > high) return Form::kStray;
      c = (c << 6) | (b & 0x3F);
    }
    length = w.length;
    code = c;
    return Form::kWhole;
  }
  return Form::kStray;
}

}  // namespace utf8_reading
