/*
 * Reads a number from the start of a word and gives an empty optional when there is none. ReadInt
 * and ReadShort share one clamping parser, while ReadFloat relies on strtof.
 */
#include "numbers.h"

#include <climits>
#include <cmath>
#include <cstdlib>

namespace fontconv {
namespace {

std::optional<long long> ReadClamped(const char* word, long long low, long long high) {
  const char* p = word;
  bool negative = false;
  if (*p == '+' || *p == '-') negative = *p++ == '-';
  if (*p < '0' || *p > '9') return std::nullopt;
  long long value = 0;
  // Accumulating only up to just past the bound keeps any digit string safe.
  for (; *p >= '0' && *p <= '9'; ++p) {
    // For 16 bits the value stops growing at 327689 or below; later digits are passed over. The
    // limit is high + 1 because -32768 needs one more than 32767.
    if (value <= high + 1) value = value * 10 + (*p - '0');
  }
  if (negative) value = -value;
  if (value < low) return low;
  if (value > high) return high;
  return value;
}

}  // namespace

std::optional<int> ReadInt(const char* word) {
  const auto value = ReadClamped(word, INT_MIN, INT_MAX);
  if (!value) return std::nullopt;
  return static_cast<int>(*value);
}

std::optional<std::int16_t> ReadShort(const char* word) {
  const auto value = ReadClamped(word, INT16_MIN, INT16_MAX);
  if (!value) return std::nullopt;
  return static_cast<std::int16_t>(*value);
}

std::optional<float> ReadFloat(const char* word) {
  char* end = nullptr;
  const float value = std::strtof(word, &end);
  // A number too large for float comes back from strtof as infinity and is turned down here.
  if (end == word || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace fontconv
