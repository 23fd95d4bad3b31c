/*
 * Turns integers into message text, working from the lowest digits up.
 */
#include "reason_numbers.h"

namespace fontconv {

std::string Grouped(std::uint64_t value) {
  std::string digits = std::to_string(value);
  // For 1234567 commas go in at 4, then at 1: 1,234,567.
  for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, 1, ',');
  return digits;
}

std::string Hex(std::uint64_t value, int digits) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text;
  // Runs at least once, so 0 gives "0h".
  do {
    text.insert(text.begin(), kDigits[value & 15]);
    value >>= 4;
  } while (value != 0 || static_cast<int>(text.size()) < digits);
  return text + "h";
}

}  // namespace fontconv
