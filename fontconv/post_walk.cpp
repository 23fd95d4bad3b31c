#include "post_walk.h"

#include <optional>

#include "big_endian.h"
#include "reason_numbers.h"

namespace fontconv {
namespace {

enum PostType : int { kCommentType = 0, kTextType = 1, kBinaryType = 2, kEndType = 5 };

// The fork, with the bytes of the data offset served again when the offset
// points back into them (an offset below 4 reads its own bytes as the
// first resource's length). Counts where it stands in the fork.
class ForkReader {
 public:
  explicit ForkReader(ByteSource& fork) : fork_(fork) {}

  std::size_t Read(std::uint8_t* buffer, std::size_t size) {
    std::size_t got = 0;
    while (got < size && replay_at_ < replay_size_) buffer[got++] = replay_[replay_at_++];
    if (got < size) got += fork_.Read(buffer + got, size - got);
    at_ += got;
    return got;
  }
  // The first resource head, six bytes, reads all that is served again, so
  // a skip is the fork's own.
  bool Skip(std::uint64_t count) {
    const bool skipped = fork_.Skip(count);
    at_ = skipped ? at_ + count : fork_.Offset();
    return skipped;
  }
  // Moves to the data area at `offset`, the 4 bytes of `offset_bytes`
  // having been read.
  bool SeekDataArea(std::uint32_t offset, const std::uint8_t (&offset_bytes)[4]) {
    if (offset >= 4) return Skip(offset - 4);
    for (std::uint32_t i = offset; i < 4; ++i) replay_[replay_size_++] = offset_bytes[i];
    at_ = offset;
    return true;
  }
  // The offset in the fork of the next byte to be read.
  std::uint64_t At() const { return at_; }
  const char* Container() const { return fork_.Container(); }

 private:
  ByteSource& fork_;
  std::uint8_t replay_[4];
  std::size_t replay_size_ = 0;
  std::size_t replay_at_ = 0;
  std::uint64_t at_ = 0;
};

// The length word of a resource (the whole 32 bits), its POST type, its
// place among the resources (from 1) and the offset of its length word.
struct ResourceHead {
  std::uint32_t length;
  int type;
  int number;
  std::uint64_t at;
};

class PostWalk {
 public:
  PostWalk(ByteSource& fork, PartSink& sink, Chunk& chunk, std::string* reason)
      : in_(fork), sink_(sink), chunk_(chunk), reason_(reason) {}

  bool Run();

 private:
  bool Refuse(const std::string& why) {
    if (reason_ != nullptr) *reason_ = why;
    return false;
  }
  std::string Resource(const ResourceHead& head) const {
    return "resource " + std::to_string(head.number) + " at byte " + Grouped(head.at);
  }
  bool ReadHead(ResourceHead& head, int previous);
  bool CheckLength(const ResourceHead& head, bool whole_word);
  bool CopyContent(const ResourceHead& head);
  bool SkipToText(ResourceHead& head);
  bool EndsInside(const ResourceHead& head) {
    return Refuse("the input ends inside resource " + std::to_string(head.number) + " (length " +
                  Grouped(head.length) + " at byte " + Grouped(head.at) + ")");
  }

  ForkReader in_;
  PartSink& sink_;
  Chunk& chunk_;
  std::string* reason_;
  int resources_read_ = 0;
};

bool PostWalk::ReadHead(ResourceHead& head, int previous) {
  std::uint8_t bytes[6];
  head.number = ++resources_read_;
  head.at = in_.At();
  const std::size_t got = in_.Read(bytes, sizeof bytes);
  if (got == sizeof bytes) {
    head.length = BigEndian32(bytes);
    head.type = bytes[4];
    return true;
  }
  if (got > 0) {
    return Refuse("the input ends inside the head of resource " + std::to_string(head.number) +
                  " (at byte " + Grouped(head.at) + ")");
  }
  if (head.number == 1) {
    return Refuse("the input ends at the data area (byte " + Grouped(head.at) +
                  "), before the first resource");
  }
  return Refuse("the input ends after resource " + std::to_string(head.number - 1) + " (at byte " +
                Grouped(head.at) + "), before the " +
                (previous == kBinaryType ? "closing clear text" : "binary part"));
}

// Resources passed over after a comment have their whole length word
// taken; every other one must fit in 16 bits.
bool PostWalk::CheckLength(const ResourceHead& head, bool whole_word) {
  if (!whole_word && head.length >> 16 != 0) {
    return Refuse(Resource(head) + " has length " + Grouped(head.length) +
                  "; at most 65,535 is allowed");
  }
  if (head.length < 2) {
    return Refuse(Resource(head) + " has length " + Grouped(head.length) +
                  ", too short for its type");
  }
  return true;
}

// Hands on the content of `head`. Returns false when the fork ends first
// (what it held is handed on).
bool PostWalk::CopyContent(const ResourceHead& head) {
  std::uint64_t length = head.length - 2;
  while (length > 0) {
    const std::size_t want = length < kChunkSize ? static_cast<std::size_t>(length) : kChunkSize;
    const std::size_t got = in_.Read(chunk_.data(), want);
    sink_.Write(chunk_.data(), got);
    if (got < want) return EndsInside(head);
    length -= got;
  }
  return true;
}

// After a comment that follows the binary part: passes over resources, of
// whatever type, up to the next clear-text one, whose head it leaves in
// `head`.
bool PostWalk::SkipToText(ResourceHead& head) {
  for (;;) {
    if (!in_.Skip(head.length - 2)) return EndsInside(head);
    // Running out of input here ends the skip: there is no closing text.
    if (!ReadHead(head, kBinaryType) || !CheckLength(head, true)) return false;
    if (head.type == kTextType) return true;
  }
}

bool PostWalk::Run() {
  std::uint8_t offset_bytes[4];
  const std::size_t got = in_.Read(offset_bytes, sizeof offset_bytes);
  if (got == 0) return Refuse("the input is empty");
  if (got < sizeof offset_bytes) {
    return Refuse("the input ends inside the data area offset (" + Grouped(got) + " bytes)");
  }
  const std::uint32_t offset = BigEndian32(offset_bytes);
  if (offset >> 16 != 0) return Refuse("the data area offset " + Hex(offset) + " is above FFFFh");
  // The first header goes out before the data area is sought, so that a
  // refusal from here on leaves it behind as every later one does.
  sink_.BeginPart(FontPart::kClearText);
  if (!in_.SeekDataArea(offset, offset_bytes)) {
    return Refuse("the data area offset " + Hex(offset) + " lies past the end of the " +
                  in_.Container() + " (" + Grouped(in_.At()) + " bytes)");
  }

  int previous = kCommentType;
  for (;;) {
    ResourceHead head{};
    if (!ReadHead(head, previous) || !CheckLength(head, false)) return false;
    // The end-of-font resource right after the binary part ends a font
    // that has no closing clear text; its content is not read.
    if (previous == kBinaryType && head.type == kEndType) {
      sink_.BeginPart(FontPart::kTrailer);
      return true;
    }
    if (head.type > kBinaryType) {
      return Refuse(Resource(head) + " has type " + std::to_string(head.type) +
                    "; only 0, 1 and 2 are allowed here");
    }
    // The binary part begins at the first binary resource, whatever kind
    // of resource stood before it.
    if (previous != kBinaryType && head.type == kBinaryType) {
      sink_.BeginPart(FontPart::kBinary);
    } else if (previous == kBinaryType && head.type == kCommentType) {
      if (!SkipToText(head)) return false;
    }
    const bool closing = previous == kBinaryType && head.type == kTextType;
    if (closing) sink_.BeginPart(FontPart::kTrailer);
    if (!CopyContent(head)) return false;
    if (closing) return true;
    previous = head.type;
  }
}

}  // namespace

bool WalkPostResources(ByteSource& fork, PartSink& sink, Chunk& chunk, std::string* reason) {
  return PostWalk(fork, sink, chunk, reason).Run();
}

}  // namespace fontconv
