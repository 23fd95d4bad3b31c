#pragma once
// The kerning-pair list, in ascending order of second code, then of first
// code; a pair equal to one already stored goes in front of it.

#include <cstddef>
#include <cstdint>

#include "node_allocator.h"

namespace fontconv {

struct KerningPair {
  std::uint8_t first;
  std::uint8_t second;
  std::int16_t amount;
};

class KerningPairList {
 public:
  explicit KerningPairList(NodeAllocator allocator = {});
  ~KerningPairList();
  KerningPairList(const KerningPairList&) = delete;
  KerningPairList& operator=(const KerningPairList&) = delete;

  // Inserts `pair` at its place in the order. Returns false only when the
  // entry could not be allocated; the list is then unchanged.
  bool Insert(KerningPair pair);

  std::size_t Count() const { return count_; }

  // Calls `visit(const KerningPair&)` for every pair in list order.
  template <typename Visit>
  void ForEach(Visit visit) const {
    if (heads_ == nullptr) return;
    for (std::size_t key = 0; key < kKeyCount; ++key) {
      for (const Entry* entry = heads_[key]; entry != nullptr; entry = entry->next) {
        visit(entry->pair);
      }
    }
  }

 private:
  // One chain per (second, first) combination, newest first: walking the
  // chains in key order gives the list order without any search on insert.
  static constexpr std::size_t kKeyCount = 256 * 256;
  struct Entry {
    Entry* next;
    KerningPair pair;
  };

  NodeAllocator allocator_;
  Entry** heads_ = nullptr;
  std::size_t count_ = 0;
};

}  // namespace fontconv
