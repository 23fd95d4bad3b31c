#pragma once
// Documents for the markup filter, held in a string and handed out in blocks
// of a chosen size, or cut where a test says; and the filter's whole output.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "markup/marked_source.h"
#include "markup/markup_filter.h"

namespace stylar::markup {

class StringDocument : public MarkedSource {
 public:
  // Each character's origin is its position.
  explicit StringDocument(std::string text, std::size_t block_size = SIZE_MAX)
      : text_(std::move(text)), block_size_(std::max<std::size_t>(block_size, 1)) {}
  // Each character's origin as given (one per character).
  StringDocument(std::string text, std::vector<uint64_t> origins, std::size_t block_size)
      : text_(std::move(text)),
        origins_(std::move(origins)),
        block_size_(std::max<std::size_t>(block_size, 1)) {}
  // Blocks end at the positions given, in increasing order, and at the end.
  StringDocument& CutAt(std::vector<std::size_t> cuts) {
    cuts_ = std::move(cuts);
    return *this;
  }

  bool NextBlock(MarkedBlock& block) override {
    if (at_ >= text_.size()) return false;
    std::size_t end = std::min(text_.size(), at_ + std::min(block_size_, text_.size() - at_));
    for (std::size_t cut : cuts_) {
      if (cut > at_ && cut < end) end = cut;
    }
    block.chars = reinterpret_cast<const uint8_t*>(text_.data()) + at_;
    block.size = end - at_;
    block.origins = origins_.empty() ? nullptr : origins_.data() + at_;
    block.first_origin = at_;
    at_ = end;
    return true;
  }
  // How many characters have been handed out.
  std::size_t Read() const { return at_; }

 private:
  std::string text_;
  std::vector<uint64_t> origins_;
  std::size_t block_size_;
  std::vector<std::size_t> cuts_;
  std::size_t at_ = 0;
};

struct Filtered {
  std::string text;
  std::vector<uint64_t> origins;
};

// Everything `filter` hands out, to its end.
inline Filtered ReadAll(MarkupFilter& filter) {
  Filtered all;
  MarkedBlock block;
  while (filter.NextBlock(block)) {
    all.text.append(reinterpret_cast<const char*>(block.chars), block.size);
    for (std::size_t i = 0; i < block.size; ++i) all.origins.push_back(block.OriginAt(i));
  }
  return all;
}

// `document` through the filter, read in blocks of `block_size`.
inline Filtered Filter(MarkedSource& document) {
  MarkupFilter filter(document);
  return ReadAll(filter);
}
inline Filtered Filter(const std::string& text, std::size_t block_size = SIZE_MAX) {
  StringDocument document(text, block_size);
  return Filter(document);
}

}  // namespace stylar::markup
