#pragma once
// One UTF-8 sequence at the start of some bytes, judged by the well-formed
// forms alone: no overlong form, no surrogate, nothing above U+10FFFF.
#include <cstddef>
#include <cstdint>

namespace stylar {

enum class Utf8Form {
  kValid,    // a whole sequence: `length` bytes (1 for an ASCII byte) for `code`
  kCut,      // the bytes given end inside a sequence that is well formed so far
  kInvalid,  // no sequence starts here: the first byte is a stray one
};

struct Utf8Sequence {
  Utf8Form form = Utf8Form::kInvalid;
  int length = 1;     // bytes of a valid sequence; 1 when it is not valid
  char32_t code = 0;  // the character of a valid sequence
};

// Judges the sequence that starts at the first of `size` bytes (`size` at
// least 1). Never reads past them.
Utf8Sequence ReadUtf8Sequence(const uint8_t* bytes, std::size_t size);

}  // namespace stylar
