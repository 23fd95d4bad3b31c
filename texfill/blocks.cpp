/*
 * Later blocks are composed from ones already filled, so these assignments cannot be freely
 * reordered.
 */
#include "blocks.h"

namespace texfill {

TextBlocks BuildBlocks() {
  TextBlocks blocks;
  blocks[0] = std::string(kFirstPassage);
  blocks[1] = blocks[0] + std::string(kSecondPassage);
  blocks[2] = blocks[0] + " " + blocks[1];
  blocks[3] = blocks[0] + " " + blocks[0];
  blocks[4] = blocks[2] + " " + blocks[0];
  return blocks;
}

}  // namespace texfill
