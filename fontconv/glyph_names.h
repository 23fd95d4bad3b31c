#pragma once
// The glyph-name list: each glyph name that received a width, with the code
// it was recorded at. A name is recorded once; the first code holds.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "node_allocator.h"

namespace fontconv {

class GlyphNameList {
 public:
  explicit GlyphNameList(NodeAllocator allocator = {});
  ~GlyphNameList();
  GlyphNameList(const GlyphNameList&) = delete;
  GlyphNameList& operator=(const GlyphNameList&) = delete;

  // Records `name` with `code` unless the name is already there, in which
  // case the list stays as it was; a name of more than 79 characters (which
  // no AFM word can be) is not recorded. Returns false only when a new entry
  // could not be allocated.
  bool Record(const char* name, std::uint8_t code);

  // Returns the code recorded for exactly `name`, or nothing.
  std::optional<std::uint8_t> Find(const char* name) const;

  std::size_t Size() const { return size_; }

 private:
  static constexpr std::size_t kNameCapacity = 79;
  struct Entry {
    Entry* next;
    std::uint8_t code;
    char name[kNameCapacity + 1];
  };

  // Entries are hashed rather than kept in one sorted chain, so that a file
  // of many thousand names cannot make every lookup walk them all.
  std::size_t BucketIndex(const char* name) const;
  void Grow();

  NodeAllocator allocator_;
  Entry** buckets_ = nullptr;
  std::size_t bucket_count_ = 0;
  std::size_t size_ = 0;
};

}  // namespace fontconv
