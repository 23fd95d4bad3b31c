/*
 * Moves the reader to the next block, and once that fails never asks the source again.
 */
#include "markup/marked_reader.h"

namespace stylar::markup {

bool MarkedReader::Refill() {
  if (ended_ || !source_.NextBlock(block_)) {
    ended_ = true;
    next_ = end_ = nullptr;
    return false;
  }
  next_ = block_.chars;
  end_ = block_.chars + block_.size;
  return true;
}

}  // namespace stylar::markup
