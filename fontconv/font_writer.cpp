/*
 * Writes the parts of a Type 1 font to a stdio stream, either as PFB segments or with the binary
 * part turned into hexadecimal digits. BeginPart chooses the form of the bytes that follow, Write
 * passes them on, and Raw counts what goes out in position_, from which Finish works out the
 * segment lengths. BeginPart must come before the bytes of its part, with the parts in font order,
 * and Finish last.
 */
#include "font_writer.h"

#include <sys/types.h>

#include <cstring>

namespace fontconv {
namespace {

enum SegmentType : int { kTextSegment = 1, kBinarySegment = 2 };

// Each byte's two capital hexadecimal digits, high half first.
using DigitPair = std::array<char, 2>;
// Built at compile time; byte A5h, for example, gives 'A' from its high half and '5' from its low
// half.
constexpr std::array<DigitPair, 256> kHexPairs = [] {
  std::array<DigitPair, 256> pairs{};
  constexpr char kDigits[] = "0123456789ABCDEF";
  for (int b = 0; b < 256; ++b) pairs[b] = {kDigits[b >> 4], kDigits[b & 15]};
  return pairs;
}();

}  // namespace

FontWriter::FontWriter(std::FILE* font, OutlineMode mode, const PartLengths* known, HexBuffer& hex)
    : font_(font), binary_(mode == OutlineMode::kBinary), known_(known), hex_(hex) {
  // Only lengths filled in later need seeking, so the start is asked for in this case alone; a
  // stream that cannot tell its place counts from 0.
  if (binary_ && known_ == nullptr) {
    base_ = ftello(font_);
    if (base_ < 0) base_ = 0;
  }
}

void FontWriter::Raw(const void* data, std::size_t size) {
  std::fwrite(data, 1, size, font_);
  position_ += size;
}

void FontWriter::SegmentHeader(int type, std::uint64_t length) {
  // The length goes out low byte first, whatever the byte order of the machine.
  const std::uint8_t header[6] = {0x80,
                                  static_cast<std::uint8_t>(type),
                                  static_cast<std::uint8_t>(length),
                                  static_cast<std::uint8_t>(length >> 8),
                                  static_cast<std::uint8_t>(length >> 16),
                                  static_cast<std::uint8_t>(length >> 24)};
  Raw(header, sizeof header);
}

void FontWriter::BeginPart(FontPart part) {
  written_.BeginPart(part);
  hex_part_ = !binary_ && part == FontPart::kBinary;
  if (!binary_) return;
  // Taken before the header is written, so it marks the header's first byte, not the data's.
  if (part == FontPart::kBinary) second_header_ = position_;
  if (part == FontPart::kTrailer) third_header_ = position_;
  const int type = part == FontPart::kBinary ? kBinarySegment : kTextSegment;
  SegmentHeader(type, known_ != nullptr ? known_->Of(part) : 0);
}

void FontWriter::Write(const std::uint8_t* bytes, std::size_t size) {
  written_.Write(bytes, size);
  if (!hex_part_) {
    Raw(bytes, size);
    return;
  }
  while (size > 0) {
    // hex_ has room for the digits of kChunkSize bytes, so longer input goes through it in pieces.
    const std::size_t piece = size < kChunkSize ? size : kChunkSize;
    // A pair at a time: one load and one store of two bytes.
    for (std::size_t i = 0; i < piece; ++i) std::memcpy(&hex_[2 * i], &kHexPairs[bytes[i]], 2);
    Raw(hex_.data(), 2 * piece);
    bytes += piece;
    size -= piece;
  }
}

// `at` counts from the writer's first byte, hence base_. The stream is left just behind the
// patched field, not at its end.
bool FontWriter::PatchLength(std::uint64_t at, std::uint64_t length) {
  if (fseeko(font_, static_cast<off_t>(base_ + static_cast<long long>(at)), SEEK_SET) != 0) {
    return false;
  }
  const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(length),
                                 static_cast<std::uint8_t>(length >> 8),
                                 static_cast<std::uint8_t>(length >> 16),
                                 static_cast<std::uint8_t>(length >> 24)};
  return std::fwrite(bytes, 1, 4, font_) == 4;
}

bool FontWriter::Finish() {
  if (!binary_) return true;
  // The third segment ends here; the marker's two bytes belong to no length.
  const std::uint64_t end_marker = position_;
  const std::uint8_t marker[2] = {0x80, 0x03};
  Raw(marker, sizeof marker);
  // The input may have changed between the pass that measured it and this.
  if (known_ != nullptr) return written_ == *known_;
  // A length field lies 2 bytes into its 6-byte header. With 1000 bytes of text and 500 binary,
  // the second header is at 1006 and the third at 1512: 1006 - 6 = 1000, and 1512 - 1006 - 6 =
  // 500.
  return PatchLength(2, second_header_ - 6) &&
         PatchLength(second_header_ + 2, third_header_ - second_header_ - 6) &&
         PatchLength(third_header_ + 2, end_marker - third_header_ - 6);
}

}  // namespace fontconv
