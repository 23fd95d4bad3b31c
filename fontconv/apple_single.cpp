/*
 * Recognises AppleSingle and AppleDouble files by their magic number and finds the resource fork
 * through the entry table. The magic is checked on the prefix, without moving the file; header and
 * table are then read in sequence, so that the file position marks where data may begin.
 */
#include "apple_single.h"

#include "big_endian.h"

namespace fontconv {
namespace {

constexpr std::uint32_t kAppleSingleMagic = 0x00051600;
constexpr std::uint32_t kAppleDoubleMagic = 0x00051607;
constexpr std::size_t kHeaderSize = 26;  // magic, version, filler, entry count
constexpr std::size_t kEntrySize = 12;
constexpr std::uint32_t kResourceForkId = 2;

// A file shorter than the header yields 0, which matches neither magic number. Any other result
// therefore guarantees the 26 bytes that the caller goes on to pick apart.
std::uint32_t Magic(const std::uint8_t* prefix, std::size_t size) {
  return size >= kHeaderSize ? BigEndian32(prefix) : 0;
}

}  // namespace

bool IsAppleDouble(const std::uint8_t* prefix, std::size_t size) {
  return Magic(prefix, size) == kAppleDoubleMagic;
}

Unwrapped FindAppleSingleFork(FileSource& file, ForkRange& range) {
  const std::uint8_t* prefix = file.Prefix();
  const std::uint32_t magic = Magic(prefix, file.PrefixSize());
  if (magic != kAppleSingleMagic && magic != kAppleDoubleMagic) return Unwrapped::kOtherForm;
  const std::uint32_t version = BigEndian32(prefix + 4);
  if (version != 0x00010000 && version != 0x00020000) return Unwrapped::kDamaged;

  const unsigned entries = BigEndian16(prefix + 24);
  // The header is in the prefix already; reading it moves on to the table.
  std::uint8_t header[kHeaderSize];
  file.Read(header, sizeof header);
  bool found = false;
  for (unsigned i = 0; i < entries; ++i) {
    std::uint8_t entry[kEntrySize];
    if (file.Read(entry, sizeof entry) != sizeof entry) return Unwrapped::kDamaged;
    if (!found && BigEndian32(entry) == kResourceForkId) {
      range.start = BigEndian32(entry + 4);
      range.length = BigEndian32(entry + 8);
      found = true;
    }
  }
  // The loop reads on after a match so that Position() is the end of the table here: with 2
  // entries 26 + 2 * 12 = 50, and a fork starting at 49 is damaged.
  if (!found || range.length == 0 || range.start < file.Position()) return Unwrapped::kDamaged;
  return Unwrapped::kFound;
}

}  // namespace fontconv
