#pragma once
// Walking the POST resources of a Macintosh printer font's resource fork:
// the clear text, the binary part and the closing clear text of the Type 1
// font program, handed on part by part.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "byte_source.h"

namespace fontconv {

enum class FontPart { kClearText, kBinary, kTrailer };

class PartSink {
 public:
  virtual ~PartSink() = default;
  // Each part begins once, in order, before any of its content.
  virtual void BeginPart(FontPart part) = 0;
  // Content of the part begun last.
  virtual void Write(const std::uint8_t* bytes, std::size_t size) = 0;
};

inline constexpr std::size_t kChunkSize = 1 << 16;
using Chunk = std::array<std::uint8_t, kChunkSize>;

// Reads the POST resources in stored order from the data area of `fork`
// and hands the three parts to `sink`, content passing through `chunk`.
// Returns true once the closing clear text has been handed on whole, or
// once the end-of-font resource comes right after the binary part (an
// empty closing part); nothing behind either is read. Returns false for a
// malformed or truncated fork, after handing on the content read before
// the fault, with its reason in `reason` when that is given (resources
// counted from 1, byte offsets in the fork).
bool WalkPostResources(ByteSource& fork, PartSink& sink, Chunk& chunk,
                       std::string* reason = nullptr);

}  // namespace fontconv
