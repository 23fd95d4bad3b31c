// Stylar's markup filter on random documents, given in blocks of a size the
// input picks and with origins that step as decoded text's do (by more than
// one, or not at all for characters decoded from one). Checked: the output
// is the same, origins and all, as when the document comes in one block;
// every origin is one of the document's and they never decrease; the output
// holds no more words (runs of characters other than space, tab, CR and LF)
// than the document; a document without any markup (none of the markup
// characters, no tab, no two spaces together, no line that begins or ends
// with a space, none that begins with 1 to 9 digits) comes out as it went
// in; the memory the filter holds stays within its bound. A hang is
// libFuzzer's timeout.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "markup/line_splitter.h"
#include "markup/markup_filter.h"
#include "markup_test/string_document.h"

namespace {

using stylar::markup::Filtered;

void Check(bool promise) {
  if (!promise) std::abort();
}

Filtered FilterInBlocks(const std::string& text, const std::vector<uint64_t>& origins,
                        std::size_t block_size) {
  stylar::markup::StringDocument document(text, origins, block_size);
  stylar::markup::MarkupFilter filter(document);
  Filtered all;
  stylar::markup::MarkedBlock block;
  while (filter.NextBlock(block)) {
    Check(block.size > 0);
    Check(filter.HeldBytes() <= stylar::markup::kMostHeldBytes);
    all.text.append(reinterpret_cast<const char*>(block.chars), block.size);
    for (std::size_t i = 0; i < block.size; ++i) all.origins.push_back(block.OriginAt(i));
  }
  return all;
}

int Words(std::string_view text) {
  int words = 0;
  bool after_space = true;
  for (char c : text) {
    const bool space = c == ' ' || c == '\t' || c == '\r' || c == '\n';
    words += !space && after_space;
    after_space = space;
  }
  return words;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A line as the filter cuts them: up to a line feed, a carriage return just
// before it belonging to the line end.
bool PlainLine(std::string_view line) {
  if (line.empty()) return true;
  if (line.front() == ' ' || line.back() == ' ') return false;
  if (line.find("  ") != line.npos) return false;
  std::size_t digits = 0;
  while (digits < line.size() && IsDigit(line[digits])) ++digits;
  return digits == 0 || digits > 9;
}

bool HoldsNoMarkup(std::string_view text) {
  constexpr std::string_view kMarkup = "`~#*_=-+^|[]()<>!@/\\.:\"'\t";
  if (text.find_first_of(kMarkup) != text.npos) return false;
  while (!text.empty()) {
    const std::size_t feed = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, feed);
    if (feed < text.size() && !line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!PlainLine(line)) return false;
    text.remove_prefix(std::min(feed + 1, text.size()));
  }
  return true;
}

}  // namespace

// Byte 0 picks the size of the blocks (1 to 255, 0 for one block), byte 1
// how origins step. The rest is the document.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const std::size_t block_size = data[0] == 0 ? SIZE_MAX : data[0];
  const uint8_t steps = data[1];
  const std::string text(reinterpret_cast<const char*>(data + 2), size - 2);
  std::vector<uint64_t> origins;
  uint64_t origin = steps;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i > 0) {
      const bool shared = (steps & 1) != 0 && text[i] == text[i - 1];
      origin += shared ? 0 : 1 + (static_cast<uint8_t>(text[i] ^ steps) % 3 == 0);
    }
    origins.push_back(origin);
  }

  const Filtered whole = FilterInBlocks(text, origins, SIZE_MAX);
  const Filtered blocks = FilterInBlocks(text, origins, block_size);
  Check(blocks.text == whole.text && blocks.origins == whole.origins);

  Check(whole.origins.size() == whole.text.size());
  for (std::size_t i = 0; i < whole.origins.size(); ++i) {
    Check(std::binary_search(origins.begin(), origins.end(), whole.origins[i]));
    if (i > 0) Check(whole.origins[i - 1] <= whole.origins[i]);
  }
  Check(Words(whole.text) <= Words(text));
  if (HoldsNoMarkup(text)) Check(whole.text == text);
  return 0;
}
