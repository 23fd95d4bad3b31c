/*
 * Finds the resource fork in an AppleSingle or AppleDouble wrapper and gives its place as a start
 * and a length, without reading the fork itself. The form is told from the prefix the source
 * already holds, so another kind of file is turned away before any read. Only then is the entry
 * table read, in order, to look for the fork.
 */
#include "apple_single.h"

#include "big_endian.h"
#include "reason_numbers.h"

namespace fontconv {
namespace {

constexpr std::uint32_t kAppleSingleMagic = 0x00051600;
constexpr std::uint32_t kAppleDoubleMagic = 0x00051607;
constexpr std::size_t kHeaderSize = 26;  // magic, version, filler, entry count
constexpr std::size_t kEntrySize = 12;
constexpr std::uint32_t kResourceForkId = 2;

// A prefix shorter than the header gives 0, which is neither magic number. A 25-byte file thus
// counts as another form, and the reads at offsets 4 and 24 below stay inside the prefix.
std::uint32_t Magic(const std::uint8_t* prefix, std::size_t size) {
  return size >= kHeaderSize ? BigEndian32(prefix) : 0;
}

}  // namespace

bool IsAppleDouble(const std::uint8_t* prefix, std::size_t size) {
  return Magic(prefix, size) == kAppleDoubleMagic;
}

Unwrapped FindAppleSingleFork(FileSource& file, ForkRange& range, std::string& reason) {
  const std::uint8_t* prefix = file.Prefix();
  const std::uint32_t magic = Magic(prefix, file.PrefixSize());
  if (magic != kAppleSingleMagic && magic != kAppleDoubleMagic) return Unwrapped::kOtherForm;
  const std::string form = magic == kAppleSingleMagic ? "AppleSingle" : "AppleDouble";
  const auto damaged = [&reason](std::string why) {
    reason = std::move(why);
    return Unwrapped::kDamaged;
  };
  const std::uint32_t version = BigEndian32(prefix + 4);
  if (version != 0x00010000 && version != 0x00020000) {
    return damaged(form + " version is " + Hex(version, 8) +
                   "; only 00010000h and 00020000h are known");
  }

  const unsigned entries = BigEndian16(prefix + 24);
  // The header is in the prefix already; reading it moves on to the table.
  std::uint8_t header[kHeaderSize];
  file.Read(header, sizeof header);
  bool found = false;
  for (unsigned i = 0; i < entries; ++i) {
    std::uint8_t entry[kEntrySize];
    if (file.Read(entry, sizeof entry) != sizeof entry) {
      return damaged("the file ends inside the " + form + " entry table (entry " +
                     std::to_string(i + 1) + " of " + std::to_string(entries) + ")");
    }
    // The first entry 2 wins, but the loop still runs through the table, because the check of the
    // start below needs the position behind the last entry.
    if (!found && BigEndian32(entry) == kResourceForkId) {
      range.start = BigEndian32(entry + 4);
      range.length = BigEndian32(entry + 8);
      found = true;
    }
  }
  if (!found) return damaged("the " + form + " file has no resource fork (no entry 2)");
  if (range.length == 0) return damaged("the " + form + " resource fork is empty");
  // With three entries the table ends at 26 + 3 * 12 = 62, so a fork may start at byte 62 but not
  // at 61.
  if (range.start < file.Position()) {
    return damaged("the " + form + " resource fork at byte " + Grouped(range.start) +
                   " lies inside the header and its entry table (" + Grouped(file.Position()) +
                   " bytes)");
  }
  return Unwrapped::kFound;
}

}  // namespace fontconv
