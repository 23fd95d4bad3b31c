#pragma once
// What a wrapper decoder makes of a file: not its form, a damaged wrapper,
// or the place of the resource fork inside it.

#include <cstdint>

namespace fontconv {

enum class Unwrapped { kOtherForm, kDamaged, kFound };

struct ForkRange {
  std::uint64_t start = 0;  // from the start of the file
  std::uint64_t length = 0;
};

}  // namespace fontconv
