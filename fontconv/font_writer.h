#pragma once
// Writing the three parts of a Type 1 font program as a PFB file or as its
// hexadecimal ASCII form, and counting them for a PFB that must carry its
// lengths before it can be written.

#include <array>
#include <cstdint>
#include <cstdio>

#include "outline_mode.h"
#include "post_walk.h"

namespace fontconv {

// How much each part holds.
class PartLengths : public PartSink {
 public:
  void BeginPart(FontPart part) override { part_ = part; }
  void Write(const std::uint8_t*, std::size_t size) override {
    lengths_[static_cast<int>(part_)] += size;
  }
  std::uint64_t Of(FontPart part) const { return lengths_[static_cast<int>(part)]; }
  bool operator==(const PartLengths& other) const { return lengths_ == other.lengths_; }

 private:
  FontPart part_ = FontPart::kClearText;
  std::array<std::uint64_t, 3> lengths_{};
};

using HexBuffer = std::array<char, 2 * kChunkSize>;

class FontWriter : public PartSink {
 public:
  // Writes to `font` from where it stands. In kBinary mode each segment
  // header carries its length from `known` when that is given; without it
  // the lengths are written as 0 and filled in by Finish, seeking back.
  FontWriter(std::FILE* font, OutlineMode mode, const PartLengths* known, HexBuffer& hex);

  void BeginPart(FontPart part) override;
  void Write(const std::uint8_t* bytes, std::size_t size) override;

  // Ends the font: in kBinary mode writes the end marker and fills in the
  // lengths not known before. Returns false when a seek or write failed, or
  // when the parts did not come out as long as `known` said.
  bool Finish();

 private:
  void Raw(const void* data, std::size_t size);
  void SegmentHeader(int type, std::uint64_t length);
  bool PatchLength(std::uint64_t at, std::uint64_t length);

  std::FILE* font_;
  bool binary_;
  bool hex_part_ = false;
  const PartLengths* known_;
  HexBuffer& hex_;
  PartLengths written_;
  long long base_ = 0;
  std::uint64_t position_ = 0;  // bytes written since the start
  std::uint64_t second_header_ = 0;
  std::uint64_t third_header_ = 0;
};

}  // namespace fontconv
