#pragma once
// Characters that each carry an origin: an opaque position the reader of the
// document gives (in the program, the offset in the stored file of the
// character a decoded one came from). Several characters may share one; along
// a document they never decrease.
#include <cstddef>
#include <cstdint>

namespace stylar::markup {

// Characters from `chars` on, `size` of them. The origin of the i-th is
// origins[i], or first_origin + i when `origins` is null (text that was not
// changed on the way).
struct MarkedBlock {
  const uint8_t* chars = nullptr;
  const uint64_t* origins = nullptr;
  uint64_t first_origin = 0;
  std::size_t size = 0;

  uint64_t OriginAt(std::size_t i) const { return origins ? origins[i] : first_origin + i; }
};

class MarkedSource {
 public:
  virtual ~MarkedSource() = default;
  // Takes the next characters, as many as come at once: never none, valid
  // until the next call. False, with nothing taken, once the document has
  // ended or a read has failed (the source tells which, in its own way).
  virtual bool NextBlock(MarkedBlock& block) = 0;
};

}  // namespace stylar::markup
