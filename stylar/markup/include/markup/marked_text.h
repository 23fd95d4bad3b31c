#pragma once
// A growing run of characters with their origins, the unit the filter works
// on: a line, a piece of one, or what the filter hands on.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "markup/marked_source.h"

namespace stylar::markup {

class MarkedText {
 public:
  std::size_t Size() const { return chars_.size(); }
  bool Empty() const { return chars_.empty(); }
  uint8_t Char(std::size_t i) const { return chars_[i]; }
  uint64_t Origin(std::size_t i) const { return origins_[i]; }
  uint8_t Last() const { return chars_.back(); }

  void Clear() {
    chars_.clear();
    origins_.clear();
  }
  void Add(uint8_t c, uint64_t origin) {
    chars_.push_back(c);
    origins_.push_back(origin);
  }
  // Adds the characters of `from` from `begin` up to `end`, with their origins.
  void AddRange(const MarkedText& from, std::size_t begin, std::size_t end) {
    chars_.insert(chars_.end(), from.chars_.begin() + begin, from.chars_.begin() + end);
    origins_.insert(origins_.end(), from.origins_.begin() + begin, from.origins_.begin() + end);
  }
  void AddAll(const MarkedText& from) { AddRange(from, 0, from.Size()); }
  // Adds the characters of a block from `begin` up to `end`.
  void AddBlock(const MarkedBlock& from, std::size_t begin, std::size_t end) {
    chars_.insert(chars_.end(), from.chars + begin, from.chars + end);
    if (from.origins != nullptr) {
      origins_.insert(origins_.end(), from.origins + begin, from.origins + end);
      return;
    }
    for (std::size_t i = begin; i < end; ++i) origins_.push_back(from.first_origin + i);
  }
  // True when `c` is among the characters.
  bool Holds(uint8_t c) const { return std::find(chars_.begin(), chars_.end(), c) != chars_.end(); }
  // Adds a word the filter puts in place of a construct, every character of
  // it with the construct's origin.
  void AddWord(std::string_view word, uint64_t origin) {
    for (char c : word) Add(static_cast<uint8_t>(c), origin);
  }

  // The characters as a block, valid until the text next changes.
  MarkedBlock Block() const { return {chars_.data(), origins_.data(), 0, chars_.size()}; }
  // The memory the text holds, used or not.
  std::size_t HeldBytes() const {
    return chars_.capacity() + origins_.capacity() * sizeof(uint64_t);
  }

 private:
  std::vector<uint8_t> chars_;
  std::vector<uint64_t> origins_;
};

}  // namespace stylar::markup
