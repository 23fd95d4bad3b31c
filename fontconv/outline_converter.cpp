#include "outline_converter.h"

#include <sys/types.h>

#include <array>
#include <cstdint>
#include <new>
#include <optional>

namespace fontconv {
namespace {

enum PostType : int { kCommentType = 0, kTextType = 1, kBinaryType = 2 };

constexpr std::size_t kChunkSize = 1 << 16;

// Each byte's two capital hexadecimal digits, high half first.
constexpr std::array<char, 512> kHexPairs = [] {
  std::array<char, 512> pairs{};
  constexpr char digits[] = "0123456789ABCDEF";
  for (int b = 0; b < 256; ++b) {
    pairs[2 * b] = digits[b >> 4];
    pairs[2 * b + 1] = digits[b & 15];
  }
  return pairs;
}();

std::optional<std::uint32_t> ReadBigEndian32(std::FILE* in) {
  std::uint32_t value = 0;
  for (int i = 0; i < 4; ++i) {
    const int c = std::getc(in);
    if (c == EOF) return std::nullopt;
    value = value << 8 | static_cast<std::uint32_t>(c);
  }
  return value;
}

// The length word of a resource: the whole 32 bits, read or not.
struct ResourceHead {
  std::uint32_t length;
  int type;
};

std::optional<ResourceHead> ReadResourceHead(std::FILE* in) {
  const auto length = ReadBigEndian32(in);
  if (!length) return std::nullopt;
  const int type = std::getc(in);
  if (type == EOF || std::getc(in) == EOF) return std::nullopt;
  return ResourceHead{*length, type};
}

class OutlineWriter {
 public:
  explicit OutlineWriter(std::FILE* font) : font_(font) {}

  void SegmentHeader(int type) {
    const std::uint8_t header[6] = {0x80, static_cast<std::uint8_t>(type), 0, 0, 0, 0};
    Raw(header, sizeof header);
  }
  void Raw(const void* data, std::size_t size) {
    std::fwrite(data, 1, size, font_);
    written_ += size;
  }
  void Hex(const std::uint8_t* data, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
      hex_[2 * i] = kHexPairs[2 * data[i]];
      hex_[2 * i + 1] = kHexPairs[2 * data[i] + 1];
    }
    Raw(hex_.data(), 2 * size);
  }
  // Bytes written since the start of the conversion.
  std::uint64_t Position() const { return written_; }

 private:
  std::FILE* font_;
  std::uint64_t written_ = 0;
  std::array<char, 2 * kChunkSize> hex_;
};

// Copies `length` content bytes from `in`, as they are or as hexadecimal
// digits. Returns false when the input ends first (what it held is written).
bool CopyContent(std::FILE* in, OutlineWriter& out, std::uint64_t length, bool as_hex,
                 std::array<std::uint8_t, kChunkSize>& chunk) {
  while (length > 0) {
    const std::size_t want = length < kChunkSize ? static_cast<std::size_t>(length) : kChunkSize;
    const std::size_t got = std::fread(chunk.data(), 1, want, in);
    if (as_hex) {
      out.Hex(chunk.data(), got);
    } else {
      out.Raw(chunk.data(), got);
    }
    if (got < want) return false;
    length -= got;
  }
  return true;
}

bool SeekForward(std::FILE* in, std::uint64_t distance) {
  return fseeko(in, static_cast<off_t>(distance), SEEK_CUR) == 0;
}

// After a comment that follows the binary part: passes over resources, of
// whatever type, up to the next clear-text one, whose head it returns.
std::optional<ResourceHead> SkipToText(std::FILE* in, std::uint64_t current_content) {
  if (!SeekForward(in, current_content)) return std::nullopt;
  for (;;) {
    const auto head = ReadResourceHead(in);
    // Running out of input here ends the skip: there is no closing text.
    if (!head || head->length < 2) return std::nullopt;
    if (head->type == kTextType) return head;
    if (!SeekForward(in, head->length - 2)) return std::nullopt;
  }
}

bool PatchLength(std::FILE* font, long long base, std::uint64_t at, std::uint64_t length) {
  if (fseeko(font, static_cast<off_t>(base + static_cast<long long>(at)), SEEK_SET) != 0)
    return false;
  const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(length),
                                 static_cast<std::uint8_t>(length >> 8),
                                 static_cast<std::uint8_t>(length >> 16),
                                 static_cast<std::uint8_t>(length >> 24)};
  return std::fwrite(bytes, 1, 4, font) == 4;
}

class Conversion {
 public:
  Conversion(std::FILE* fork, std::FILE* font, OutlineMode mode)
      : fork_(fork), font_(font), binary_(mode == OutlineMode::kBinary), out_(font) {}

  // True when the closing clear text was reached and written; false on a
  // malformed or truncated fork.
  bool Run() {
    const auto offset = ReadBigEndian32(fork_);
    if (!offset || *offset >> 16 != 0) return false;
    if (fseeko(fork_, static_cast<off_t>(*offset), SEEK_SET) != 0) return false;
    base_ = ftello(font_);
    if (base_ < 0) base_ = 0;
    if (binary_) out_.SegmentHeader(kTextType);

    int previous = kCommentType;
    bool hex = false;
    for (;;) {
      auto head = ReadResourceHead(fork_);
      if (!head || head->length >> 16 != 0 || head->length < 2) return false;
      if (head->type > kBinaryType) return false;
      std::uint64_t content = head->length - 2;

      // The binary part begins at the first binary resource, whatever kind
      // of resource stood before it.
      if (previous != kBinaryType && head->type == kBinaryType) {
        hex = !binary_;
        if (binary_) {
          second_header_ = out_.Position();
          out_.SegmentHeader(kBinaryType);
        }
      } else if (previous == kBinaryType && head->type == kCommentType) {
        head = SkipToText(fork_, content);
        if (!head) return false;
        content = head->length - 2;
      }
      const bool closing = previous == kBinaryType && head->type == kTextType;
      if (closing) {
        hex = false;
        if (binary_) {
          third_header_ = out_.Position();
          out_.SegmentHeader(kTextType);
        }
      }
      if (!CopyContent(fork_, out_, content, hex, chunk_)) return false;
      if (closing) return true;
      previous = head->type;
    }
  }

  // Writes the end marker and fills in the three segment lengths.
  bool FinishPfb() {
    const std::uint64_t end_marker = out_.Position();
    const std::uint8_t marker[2] = {0x80, 0x03};
    out_.Raw(marker, sizeof marker);
    return PatchLength(font_, base_, 2, second_header_ - 6) &&
           PatchLength(font_, base_, second_header_ + 2, third_header_ - second_header_ - 6) &&
           PatchLength(font_, base_, third_header_ + 2, end_marker - third_header_ - 6);
  }

  bool Binary() const { return binary_; }

 private:
  std::FILE* fork_;
  std::FILE* font_;
  bool binary_;
  OutlineWriter out_;
  long long base_ = 0;
  std::uint64_t second_header_ = 0;
  std::uint64_t third_header_ = 0;
  std::array<std::uint8_t, kChunkSize> chunk_;
};

}  // namespace

Outcome ConvertOutline(std::FILE* fork, std::FILE* font, OutlineMode mode, std::FILE* errors) {
  // The buffers are large; they live on the heap only for this call.
  auto* conversion = new (std::nothrow) Conversion(fork, font, mode);
  if (conversion == nullptr) return Outcome::kOutOfMemory;
  Outcome outcome = Outcome::kDone;
  if (!conversion->Run()) {
    std::fputs("ERROR - INVALID FONT FORMAT\n", errors);
    outcome = Outcome::kRefused;
  } else if (conversion->Binary() && !conversion->FinishPfb()) {
    outcome = Outcome::kWriteFailed;
  }
  delete conversion;
  if (std::fflush(font) != 0 || std::ferror(font)) outcome = Outcome::kWriteFailed;
  if (outcome == Outcome::kWriteFailed) std::fputs("ERROR - CANNOT WRITE OUTPUT FILE\n", errors);
  return outcome;
}

}  // namespace fontconv
