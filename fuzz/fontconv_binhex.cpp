// fontconv's BinHex 4.0 decoder. Any input: decoding ends, and gives the
// same on every reading. A fork that the target encodes itself (any line
// end and line length, with or without the leading line and run-length
// coding, with a data fork) comes back whole; with one byte of the coded
// data changed it is refused, or read whole as it was, or else not intact.
#include <cstddef>
#include <cstdint>
#include <string>

#include "tests/fuzz_support.h"
#include "tests/wrapper_fixtures.h"

namespace {

using fontconv::ForkWrapper;
using fontconv::fuzz::Check;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 4) return 0;
  const bool from_file = data[0] & 1;
  const std::string rest(reinterpret_cast<const char*>(data) + 4, size - 4);
  if (data[0] & 2) {
    fontconv::fuzz::ReadFork(rest, from_file);
    return 0;
  }
  static const char* const kLineEnds[] = {"\r", "\n", "\r\n", " \n"};
  fontconv::test::BinHexOptions options;
  options.LineEnd(kLineEnds[data[1] & 3]).LineLength(data[2] % 80);
  if (data[1] & 4) options.NoLeadingLine();
  if (data[1] & 8) options.NoRuns();
  if (data[1] & 16) options.DataFork(std::string(data[2], '\x90'));
  std::string data_text = fontconv::test::BinHexData(rest, options.data_fork);
  const bool damaged = data[0] & 4;
  if (damaged && !data_text.empty()) data_text[data[3] % data_text.size()] ^= 1 + (data[0] >> 3);
  const fontconv::fuzz::ForkRead read =
      fontconv::fuzz::ReadFork(fontconv::test::BinHexTextOf(data_text, options), from_file);
  Check(read.wrapper == ForkWrapper::kBinHex);
  if (!damaged) {
    Check(read.opened == !rest.empty());
    Check(read.bytes == rest && read.rest_intact == !rest.empty());
  } else if (read.opened && read.rest_intact) {
    // Every CRC matched: the change hit a byte the CRCs do not cover.
    Check(read.bytes == rest);
  }
  return 0;
}
