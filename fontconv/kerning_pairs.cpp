/*
 * Sorts kerning pairs on arrival by putting each at the head of a chain chosen by its two codes.
 * The table of chain heads is allocated by the first Insert, so a list without pairs takes no
 * memory for it.
 */
#include "kerning_pairs.h"

namespace fontconv {

KerningPairList::KerningPairList(NodeAllocator allocator) : allocator_(allocator) {}

KerningPairList::~KerningPairList() {
  if (heads_ == nullptr) return;
  for (std::size_t key = 0; key < kKeyCount; ++key) {
    for (Entry* entry = heads_[key]; entry != nullptr;) {
      Entry* next = entry->next;
      allocator_.release(entry);
      entry = next;
    }
  }
  allocator_.release(heads_);
}

bool KerningPairList::Insert(KerningPair pair) {
  if (heads_ == nullptr) {
    heads_ = static_cast<Entry**>(allocator_.allocate(kKeyCount * sizeof(Entry*)));
    if (heads_ == nullptr) return false;
    for (std::size_t key = 0; key < kKeyCount; ++key) heads_[key] = nullptr;
  }
  auto* entry = static_cast<Entry*>(allocator_.allocate(sizeof(Entry)));
  if (entry == nullptr) return false;
  entry->pair = pair;
  // The second code is the high byte: first 65 with second 86 gives 86 * 256 + 65 = 22081.
  Entry*& head = heads_[std::size_t{pair.second} << 8 | pair.first];
  entry->next = head;
  head = entry;
  ++count_;
  return true;
}

}  // namespace fontconv
