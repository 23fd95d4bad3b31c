#include "greeked_text.h"

#include <limits>
#include <string>
#include <string_view>

#include "blocks.h"

namespace texfill {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

// The count stops short of wrapping round; no disk holds that much.
constexpr uint64_t kCountLimit = std::numeric_limits<uint64_t>::max() - 1000;

}  // namespace

double TargetCount(float length_in_k) { return static_cast<double>(length_in_k) * 1000.0; }

int WriteGreekedText(OutputFile& file, BlockChooser& chooser, const TextLayout& layout,
                     const std::function<void(uint64_t count)>& after_block) {
  const TextBlocks blocks = BuildBlocks();
  // Each block with the line end (and empty line) that follows it, so that
  // one write serves one block.
  std::string lines[kBlockCount];
  for (int i = 0; i < kBlockCount; ++i) {
    lines[i] = blocks[i] + std::string(kLineEnd);
    if (layout.spacing) lines[i] += kLineEnd;
  }

  if (layout.headline) {
    std::string headline = std::string(kHeadline) + std::string(kLineEnd) + std::string(kLineEnd);
    if (int error = file.Write(headline); error != 0) return error;
  }

  const double target = TargetCount(layout.length_in_k);
  uint64_t count = 0;
  // Whole counts are exact in a double up to 2^53; far beyond any disk.
  while (target > static_cast<double>(count) && count < kCountLimit) {
    int index = chooser.NextBlock() - 1;
    if (index < 0 || index >= kBlockCount) index = 0;
    if (int error = file.Write(lines[index]); error != 0) return error;
    count += blocks[index].size();
    after_block(count);
  }
  return 0;
}

}  // namespace texfill
