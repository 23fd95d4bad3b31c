// fontconv's MacBinary decoder. Any input: a file taken as MacBinary yields
// exactly the bytes its header places, and a fork said to run past the
// file's end is not taken as intact. A fork that the target wraps itself
// (MacBinary I, II or III, a data fork, a secondary header) comes back
// whole.
#include <cstddef>
#include <cstdint>
#include <string>

#include "macbinary.h"
#include "tests/fuzz_support.h"
#include "tests/wrapper_fixtures.h"

namespace {

using fontconv::ForkWrapper;
using fontconv::fuzz::Check;

void CheckAnyFile(const std::string& file, bool from_file) {
  const fontconv::fuzz::ForkRead read = fontconv::fuzz::ReadFork(file, from_file);
  if (!read.opened || read.wrapper != ForkWrapper::kMacBinary) return;
  fontconv::ForkRange range;
  std::string reason;
  Check(fontconv::FindMacBinaryFork(
            reinterpret_cast<const std::uint8_t*>(file.data()), file.size(), range, reason) ==
        fontconv::Unwrapped::kFound);
  Check(range.start >= 128 && range.start % 128 == 0 && range.length > 0);
  const bool inside = range.start <= file.size() && file.size() - range.start >= range.length;
  // A regular file is measured first: a fork beyond its end is refused.
  Check(inside || !from_file);
  Check(read.bytes == (range.start < file.size() ? file.substr(range.start, range.length) : ""));
  Check(read.rest_intact == inside);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  const bool from_file = data[0] & 1;
  const std::string rest(reinterpret_cast<const char*>(data) + 3, size - 3);
  if (data[0] & 2) {
    CheckAnyFile(rest, from_file);
    return 0;
  }
  fontconv::test::MacBinaryOptions options;
  options.Version(1 + data[1] % 3).DataFork(std::string(data[2], 'd'));
  if (data[1] & 4) options.Secondary(std::string(data[2] / 2, 's'));
  const fontconv::fuzz::ForkRead read =
      fontconv::fuzz::ReadFork(fontconv::test::MacBinaryOf(rest, options), from_file);
  Check(read.wrapper == ForkWrapper::kMacBinary);
  Check(read.opened == !rest.empty());
  Check(read.bytes == rest && read.rest_intact == !rest.empty());
  return 0;
}
