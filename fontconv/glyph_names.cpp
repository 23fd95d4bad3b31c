/*
 * Keeps glyph names in a hash table of linked chains. Record first looks the name up with Find,
 * lets Grow double the table once there are as many entries as buckets, and then puts the new
 * entry at the head of its chain. The bucket count is 0 or a power of two, because BucketIndex
 * picks the bucket with a mask.
 */
#include "glyph_names.h"

#include <cstring>

namespace fontconv {
namespace {

std::size_t HashName(const char* name) {
  std::size_t hash = 2166136261u;
  // The cast gives characters above 127 the same hash whether char is signed or not.
  for (const char* p = name; *p != '\0'; ++p) {
    hash = (hash ^ static_cast<unsigned char>(*p)) * 16777619u;
  }
  return hash;
}

}  // namespace

GlyphNameList::GlyphNameList(NodeAllocator allocator) : allocator_(allocator) {}

GlyphNameList::~GlyphNameList() {
  for (std::size_t i = 0; i < bucket_count_; ++i) {
    for (Entry* entry = buckets_[i]; entry != nullptr;) {
      Entry* next = entry->next;
      allocator_.release(entry);
      entry = next;
    }
  }
  if (buckets_ != nullptr) allocator_.release(buckets_);
}

std::size_t GlyphNameList::BucketIndex(const char* name) const {
  return HashName(name) & (bucket_count_ - 1);
}

std::optional<std::uint8_t> GlyphNameList::Find(const char* name) const {
  // Without a table there is no chain to walk, and the mask would be 0 - 1.
  if (bucket_count_ == 0) return std::nullopt;
  for (const Entry* entry = buckets_[BucketIndex(name)]; entry != nullptr; entry = entry->next) {
    if (std::strcmp(entry->name, name) == 0) return entry->code;
  }
  return std::nullopt;
}

// Entries are relinked, not copied. A hash ending in 0x1A5 moves from bucket 0xA5 of 256 to bucket
// 0x1A5 of 512, so each entry needs its place worked out anew.
void GlyphNameList::Grow() {
  const std::size_t count = bucket_count_ == 0 ? 256 : bucket_count_ * 2;
  auto** grown = static_cast<Entry**>(allocator_.allocate(count * sizeof(Entry*)));
  // Without a larger table the list still works, only with longer chains;
  // but with no table at all nothing can be recorded.
  if (grown == nullptr) return;
  for (std::size_t i = 0; i < count; ++i) grown[i] = nullptr;
  for (std::size_t i = 0; i < bucket_count_; ++i) {
    for (Entry* entry = buckets_[i]; entry != nullptr;) {
      Entry* next = entry->next;
      Entry*& head = grown[HashName(entry->name) & (count - 1)];
      entry->next = head;
      head = entry;
      entry = next;
    }
  }
  if (buckets_ != nullptr) allocator_.release(buckets_);
  buckets_ = grown;
  bucket_count_ = count;
}

bool GlyphNameList::Record(const char* name, std::uint8_t code) {
  if (std::strlen(name) > kNameCapacity || Find(name)) return true;
  // Growing comes before the bucket is chosen, since the index depends on the bucket count.
  if (size_ >= bucket_count_) Grow();
  if (bucket_count_ == 0) return false;
  auto* entry = static_cast<Entry*>(allocator_.allocate(sizeof(Entry)));
  if (entry == nullptr) return false;
  std::memcpy(entry->name, name, std::strlen(name) + 1);
  entry->code = code;
  Entry*& head = buckets_[BucketIndex(entry->name)];
  entry->next = head;
  head = entry;
  ++size_;
  return true;
}

}  // namespace fontconv
