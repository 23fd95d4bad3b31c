#include "post_walk.h"

#include <optional>

#include "big_endian.h"

namespace fontconv {
namespace {

enum PostType : int { kCommentType = 0, kTextType = 1, kBinaryType = 2 };

// The fork, with the bytes of the data offset served again when the offset
// points back into them (an offset below 4 reads its own bytes as the
// first resource's length).
class ForkReader {
 public:
  explicit ForkReader(ByteSource& fork) : fork_(fork) {}

  bool ReadExact(std::uint8_t* buffer, std::size_t size) { return Read(buffer, size) == size; }
  std::size_t Read(std::uint8_t* buffer, std::size_t size) {
    std::size_t got = 0;
    while (got < size && replay_at_ < replay_size_) buffer[got++] = replay_[replay_at_++];
    if (got < size) got += fork_.Read(buffer + got, size - got);
    return got;
  }
  // The first resource head, six bytes, reads all that is served again, so
  // a skip is the fork's own.
  bool Skip(std::uint64_t count) { return fork_.Skip(count); }
  // Moves to the data area at `offset`, the 4 bytes of `offset_bytes`
  // having been read.
  bool SeekDataArea(std::uint32_t offset, const std::uint8_t (&offset_bytes)[4]) {
    if (offset >= 4) return fork_.Skip(offset - 4);
    for (std::uint32_t i = offset; i < 4; ++i) replay_[replay_size_++] = offset_bytes[i];
    return true;
  }

 private:
  ByteSource& fork_;
  std::uint8_t replay_[4];
  std::size_t replay_size_ = 0;
  std::size_t replay_at_ = 0;
};

// The length word of a resource (the whole 32 bits) and its POST type.
struct ResourceHead {
  std::uint32_t length;
  int type;
};

std::optional<ResourceHead> ReadResourceHead(ForkReader& in) {
  std::uint8_t head[6];
  if (!in.ReadExact(head, sizeof head)) return std::nullopt;
  return ResourceHead{BigEndian32(head), head[4]};
}

// Hands on `length` content bytes. Returns false when the fork ends first
// (what it held is handed on).
bool CopyContent(ForkReader& in, PartSink& sink, std::uint64_t length, Chunk& chunk) {
  while (length > 0) {
    const std::size_t want = length < kChunkSize ? static_cast<std::size_t>(length) : kChunkSize;
    const std::size_t got = in.Read(chunk.data(), want);
    sink.Write(chunk.data(), got);
    if (got < want) return false;
    length -= got;
  }
  return true;
}

// After a comment that follows the binary part: passes over resources, of
// whatever type, up to the next clear-text one, whose head it returns.
std::optional<ResourceHead> SkipToText(ForkReader& in, std::uint64_t current_content) {
  if (!in.Skip(current_content)) return std::nullopt;
  for (;;) {
    const auto head = ReadResourceHead(in);
    // Running out of input here ends the skip: there is no closing text.
    if (!head || head->length < 2) return std::nullopt;
    if (head->type == kTextType) return head;
    if (!in.Skip(head->length - 2)) return std::nullopt;
  }
}

}  // namespace

bool WalkPostResources(ByteSource& fork, PartSink& sink, Chunk& chunk) {
  ForkReader in(fork);
  std::uint8_t offset_bytes[4];
  if (!in.ReadExact(offset_bytes, sizeof offset_bytes)) return false;
  const std::uint32_t offset = BigEndian32(offset_bytes);
  if (offset >> 16 != 0 || !in.SeekDataArea(offset, offset_bytes)) return false;
  sink.BeginPart(FontPart::kClearText);

  int previous = kCommentType;
  for (;;) {
    auto head = ReadResourceHead(in);
    if (!head || head->length >> 16 != 0 || head->length < 2) return false;
    if (head->type > kBinaryType) return false;
    std::uint64_t content = head->length - 2;

    // The binary part begins at the first binary resource, whatever kind
    // of resource stood before it.
    if (previous != kBinaryType && head->type == kBinaryType) {
      sink.BeginPart(FontPart::kBinary);
    } else if (previous == kBinaryType && head->type == kCommentType) {
      head = SkipToText(in, content);
      if (!head) return false;
      content = head->length - 2;
    }
    const bool closing = previous == kBinaryType && head->type == kTextType;
    if (closing) sink.BeginPart(FontPart::kTrailer);
    if (!CopyContent(in, sink, content, chunk)) return false;
    if (closing) return true;
    previous = head->type;
  }
}

}  // namespace fontconv
