/*
 * Recognises a MacBinary header and works out from its length fields where the resource fork
 * starts. The shape is tested first, so that a file of another form is passed over without a
 * reason; only then can a header count as damaged. The range is set only when a fork is found.
 */
#include "macbinary.h"

#include <algorithm>

#include "big_endian.h"
#include "crc16.h"
#include "reason_numbers.h"

namespace fontconv {
namespace {

// Rounds up: 0 stays 0, 1 and 128 give 128, 129 gives 256. In 64 bits a length near the 32-bit
// limit cannot wrap.
std::uint64_t PaddedTo128(std::uint64_t length) { return (length + 127) / 128 * 128; }

}  // namespace

Unwrapped FindMacBinaryFork(const std::uint8_t* header, std::size_t size, ForkRange& range,
                            std::string& reason) {
  if (size < kMacBinaryHeaderSize || header[0] != 0 || header[74] != 0 || header[1] < 1 ||
      header[1] > 63) {
    return Unwrapped::kOtherForm;
  }
  const std::uint16_t crc = UpdateCrc16(0, header, 124);
  const bool crc_matches = crc == BigEndian16(header + 124);
  const bool version_one =
      std::all_of(header + 101, header + 126, [](std::uint8_t b) { return b == 0; });
  if (header[82] != 0) {
    reason = "MacBinary header byte 82 is " + Hex(header[82]) + ", not 0";
    return Unwrapped::kDamaged;
  }
  if (!crc_matches && !version_one) {
    reason = "MacBinary header CRC is " + Hex(BigEndian16(header + 124), 4) + ", computed " +
             Hex(crc, 4);
    return Unwrapped::kDamaged;
  }

  const std::uint64_t data_length = BigEndian32(header + 83);
  const std::uint64_t resource_length = BigEndian32(header + 87);
  // MacBinary II may put a secondary header before the data fork.
  const std::uint64_t secondary = crc_matches ? BigEndian16(header + 120) : 0;
  if (resource_length == 0) {
    reason = "the MacBinary file has no resource fork (its length is 0)";
    return Unwrapped::kDamaged;
  }
  // With no secondary header and 300 bytes of data, the fork starts at 128 + 0 + 384 = 512.
  range.start = kMacBinaryHeaderSize + PaddedTo128(secondary) + PaddedTo128(data_length);
  range.length = resource_length;
  return Unwrapped::kFound;
}

}  // namespace fontconv
