#include "shell/blank_lines.h"

#include <algorithm>

#include "text/byte_runs.h"

namespace stylar {

namespace {

constexpr uint8_t kCarriageReturn = 13;
constexpr uint8_t kLineFeed = 10;
constexpr uint8_t kCtrlZ = 26;
// A line that has read no more than this when a block begins cannot reach 76
// characters before the block's first line end.
constexpr int kBlockEntryMost = kDisplayLineReads - 16;
// Blocks counted in byte lanes before the lanes are added up.
constexpr int kBlocksPerSum = 255;

bool EndsLine(const uint8_t* at) {
  return at[0] == kCarriageReturn || (at[0] == kLineFeed && at[-1] != kCarriageReturn);
}

}  // namespace

BlankLines LeadingBlankLines(const uint8_t* begin, const uint8_t* end, uint8_t before,
                             std::size_t most) {
  BlankLines found;
  const uint8_t* const stop = begin + std::min(most, static_cast<std::size_t>(end - begin));
  const uint8_t* p = begin;
  int in_line = 0;  // characters of the current line read so far
  for (;;) {
    // Blocks of sixteen blanks that each hold a line end: no line in them
    // reaches 76 characters, so only their line ends are counted. The first
    // character goes one at a time, for the character before it.
    if (p > begin && in_line <= kBlockEntryMost) {
      const Bytes16 space = Splat16(' '), ctrl_z = Splat16(kCtrlZ);
      const Bytes16 cr = Splat16(kCarriageReturn), lf = Splat16(kLineFeed);
      Bytes16 lanes = {};
      int blocks = 0;
      const uint8_t* last_block = nullptr;
      while (stop - p >= 16) {
        const Bytes16 v = Load16(p);
        const Bytes16 ends = Equal16(v, cr) | (Equal16(v, lf) & ~Equal16(Load16(p - 1), cr));
        if (AnyLane(Above16(v, space) | Equal16(v, ctrl_z)) || !AnyLane(ends)) break;
        lanes -= ends;  // each 0xFF adds 1
        last_block = p;
        p += 16;
        if (++blocks == kBlocksPerSum) {
          found.lines += LaneSum(lanes);
          lanes = Bytes16{};
          blocks = 0;
        }
      }
      if (last_block != nullptr) {
        found.lines += LaneSum(lanes);
        int last_end = 15;
        while (!EndsLine(last_block + last_end)) --last_end;
        found.length = static_cast<std::size_t>(last_block + last_end + 1 - begin);
        in_line = 15 - last_end;
      }
    }
    // One at a time: up to a character that is no blank, and where a block
    // holds no line end or a line reaches 76 characters.
    if (p >= stop) break;
    const uint8_t c = *p;
    if (c > ' ' || c == kCtrlZ) break;
    const uint8_t last = p > begin ? p[-1] : before;
    ++in_line;
    const bool line_ended = c == kCarriageReturn || (c == kLineFeed && last != kCarriageReturn) ||
                            in_line >= kDisplayLineReads;
    ++p;
    if (line_ended) {
      ++found.lines;
      found.length = static_cast<std::size_t>(p - begin);
      in_line = 0;
    }
  }
  return found;
}

}  // namespace stylar
