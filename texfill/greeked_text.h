#pragma once
// The greeked text itself: the headline part, then whole blocks until their
// characters reach the target. The dialogue and the script form both write it.
#include <cstdint>
#include <functional>

#include "block_chooser.h"
#include "file_system.h"

namespace texfill {

// What shapes one file: the length asked for and the two yes/no answers.
struct TextLayout {
  float length_in_k = 0;
  bool headline = false;  // "HEADLINE GOES HERE" and an empty line first
  bool spacing = false;   // an empty line after every block
};

// The number of block characters to reach: 1000 x the length, the product
// of the two single-precision values taken without rounding.
double TargetCount(float length_in_k);

// Writes the headline part (if asked) and then blocks, each as one line with
// CR LF (and an empty line after it with spacing), while the target is above
// the count of block characters written; after each block, after_block gets
// the new count. Does not close the file. Returns 0, or the errno of the
// first failed write (the file is then left as far as it got).
int WriteGreekedText(OutputFile& file, BlockChooser& chooser, const TextLayout& layout,
                     const std::function<void(uint64_t count)>& after_block);

}  // namespace texfill
