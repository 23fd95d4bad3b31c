#pragma once
// The data of a BinHex 4.0 file: the 6-bit characters between its two
// colons, turned back into bytes with the run-length coding undone.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "byte_source.h"

namespace fontconv {

// True when the first bytes of a file at `prefix` could open BinHex text:
// after blanks and line ends, "(" (of its leading line) or the colon; a
// prefix of blanks only, too.
bool StartsLikeBinHex(const std::uint8_t* prefix, std::size_t size);

class BinHexText {
 public:
  explicit BinHexText(ByteSource& file) : file_(file) {}
  BinHexText(const BinHexText&) = delete;
  BinHexText& operator=(const BinHexText&) = delete;

  // Reads the text from the start of `file` up to the colon that opens the
  // data: blanks and line ends, at most one line beginning "(This file
  // must be converted with BinHex", more blanks, then the colon. Returns
  // false when the text does not begin so, with the reason in `reason`.
  bool Start(std::string& reason);

  // Decodes up to `size` bytes of data into `buffer`; fewer only at the
  // closing colon, at the end of the file, or at a fault (a character
  // outside the alphabet, a run with no byte before it), after which every
  // read gives 0.
  std::size_t Read(std::uint8_t* buffer, std::size_t size);

  // Where the data ended, for a reason: "at its closing colon", "at the end
  // of the file", or the fault and its byte in the file.
  std::string Ending() const;

 private:
  enum class End { kColon, kEndOfFile, kBadCharacter, kBadRun };
  void EndData(End end);
  static constexpr std::size_t kTextCapacity = 1 << 16;
  static constexpr std::size_t kCodedCapacity = kTextCapacity / 4 * 3;

  bool RefillText();
  int NextCharacter();  // the next character of the text, or -1 at its end
  int NextNonBlank();
  // Turns text into run-length coded bytes, until `coded_` is full or the
  // data ends.
  void Decode();
  void Fail();

  ByteSource& file_;
  std::array<std::uint8_t, kTextCapacity> text_;
  std::size_t text_at_ = 0, text_end_ = 0;
  std::array<std::uint8_t, kCodedCapacity> coded_;
  std::size_t coded_at_ = 0, coded_end_ = 0;
  std::uint32_t bits_ = 0;  // the low bit_count_ bits are not yet a byte
  int bit_count_ = 0;
  bool data_ended_ = false;
  int last_byte_ = -1;  // the byte a run repeats; none before the first
  unsigned run_left_ = 0;
  bool marker_seen_ = false;  // 0x90 read, its count not yet
  End end_ = End::kEndOfFile;
  std::uint64_t end_at_ = 0;  // the byte of the file that ended the data
};

}  // namespace fontconv
