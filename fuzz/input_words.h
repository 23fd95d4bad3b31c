#pragma once
// The words of a command line from a fuzz input, for the targets that read
// one: the input's bytes split at its zero bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace input_words {

// The words of the `size` bytes at `data`, none for no bytes. Reading stops
// at the zero byte after the `most`-th word, which still begins one more,
// empty word, so that a command line one word too long is kept as such.
inline std::vector<std::string> Split(const uint8_t* data, size_t size, size_t most) {
  std::vector<std::string> words;
  if (size > 0) words.emplace_back();
  for (size_t i = 0; i < size && words.size() <= most; ++i) {
    if (data[i] == 0) {
      words.emplace_back();
    } else {
      words.back() += static_cast<char>(data[i]);
    }
  }
  return words;
}

}  // namespace input_words
