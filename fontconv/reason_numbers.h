#pragma once
// Numbers as a refusal's reason shows them: counts and byte offsets in
// decimal with thousands separators, field values in hexadecimal.

#include <cstdint>
#include <string>

namespace fontconv {

// `value` in decimal, its digits grouped by three with commas: "9,876".
std::string Grouped(std::uint64_t value);

// `value` in capital hexadecimal digits with an "h" after them, at least
// `digits` of them: Hex(0x1A2B) is "1A2Bh", Hex(0xAB, 4) is "00ABh".
std::string Hex(std::uint64_t value, int digits = 1);

}  // namespace fontconv
