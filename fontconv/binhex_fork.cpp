/*
 * Gives out the resource fork of BinHex data as a plain stream of bytes, checking each CRC on the
 * way. Start must come first: it consumes the header and the data fork, which leaves the decoder
 * at the fork's first byte. Skip and CheckRest go through Read, so the running CRC and the count
 * of bytes left cover skipped bytes too.
 */
#include "binhex_fork.h"

#include <algorithm>

#include "big_endian.h"
#include "crc16.h"
#include "reason_numbers.h"

namespace fontconv {
namespace {

// After the name: version, type, creator, flags, data and resource lengths.
constexpr std::size_t kHeaderTail = 1 + 4 + 4 + 2 + 4 + 4;

}  // namespace

// Later faults often follow from the first, so only that one is kept as the reason; `intact_` is
// cleared in either case, which makes Read give 0.
bool BinHexFork::Damaged(std::string why) {
  if (fault_.empty()) fault_ = std::move(why);
  intact_ = false;
  return false;
}

bool BinHexFork::EndsInside(const char* part) {
  return Damaged(std::string("the BinHex data ends inside ") + part + ", " + text_.Ending());
}

// Takes two bytes from the decoder, so it may run only once for a part, right after the part's
// last byte.
bool BinHexFork::StoredCrcIs(std::uint16_t crc, const char* part) {
  std::uint8_t stored[2];
  if (text_.Read(stored, 2) != 2) {
    return Damaged(std::string("the BinHex data ends before the ") + part + " CRC, " +
                   text_.Ending());
  }
  if (BigEndian16(stored) == crc) return true;
  return Damaged(std::string("BinHex ") + part + " CRC is " + Hex(BigEndian16(stored), 4) +
                 ", computed " + Hex(crc, 4));
}

bool BinHexFork::Pass(std::uint64_t count, std::uint16_t& crc) {
  std::uint8_t scrap[16384];
  while (count > 0) {
    const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(count, sizeof scrap));
    const std::size_t got = text_.Read(scrap, want);
    crc = UpdateCrc16(crc, scrap, got);
    if (got < want) return false;
    count -= got;
  }
  return true;
}

bool BinHexFork::Start() {
  left_ = 0;
  length_ = 0;
  crc_ = 0;
  intact_ = false;
  fault_.clear();
  std::string reason;
  if (!text_.Start(reason)) return Damaged(reason);
  std::uint8_t header[1 + 255 + kHeaderTail];
  if (text_.Read(header, 1) != 1) return EndsInside("its header");
  // A name of 5 bytes gives 1 + 5 + 19 = 25, with the data length at bytes 17 to 20 and the
  // resource length at 21 to 24. The longest name, 255, just fills the buffer.
  const std::size_t size = 1 + header[0] + kHeaderTail;
  if (text_.Read(header + 1, size - 1) != size - 1) return EndsInside("its header");
  if (!StoredCrcIs(UpdateCrc16(0, header, size), "header")) return false;
  const std::uint64_t data_length = BigEndian32(header + size - 8);
  length_ = left_ = BigEndian32(header + size - 4);

  std::uint16_t data_crc = 0;
  if (!Pass(data_length, data_crc)) return EndsInside("the data fork");
  if (!StoredCrcIs(data_crc, "data fork")) return false;
  if (left_ == 0) return Damaged("the BinHex file has no resource fork (its length is 0)");
  intact_ = true;
  return true;
}

std::size_t BinHexFork::Read(std::uint8_t* buffer, std::size_t size) {
  if (!intact_) return 0;
  // Stops at the fork's end, so that the stored CRC behind it is never handed out as data.
  size = static_cast<std::size_t>(std::min<std::uint64_t>(size, left_));
  const std::size_t got = text_.Read(buffer, size);
  crc_ = UpdateCrc16(crc_, buffer, got);
  left_ -= got;
  if (got < size) {
    EndsInside(("the resource fork (length " + Grouped(length_) + ")").c_str());
    left_ = 0;
  } else if (left_ == 0 && size > 0) {
    // The test of `size` above keeps a read after the end from taking two more bytes as a second
    // CRC. A mismatch does not hold back the bytes just read; it shows in Fault and CheckRest.
    intact_ = StoredCrcIs(crc_, "resource fork");
  }
  return got;
}

bool BinHexFork::Skip(std::uint64_t count) {
  std::uint8_t scrap[16384];
  while (count > 0 && left_ > 0) {
    const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(count, sizeof scrap));
    const std::size_t got = Read(scrap, want);
    if (got < want) return false;
    count -= got;
  }
  return count == 0;
}

// Skip can return true although the CRC failed on the last byte, hence the second test.
bool BinHexFork::CheckRest() { return Skip(left_) && intact_; }

}  // namespace fontconv
