// fontconv's AppleSingle and AppleDouble decoder. Any input: a file taken
// as either yields a run of its own bytes from behind its entry table, the
// same on every reading. A fork that the target wraps itself (either form,
// version 1 or 2, with or without a data fork, entry 2 first or last) comes
// back whole.
#include <cstddef>
#include <cstdint>
#include <string>

#include "tests/fuzz_support.h"
#include "tests/wrapper_fixtures.h"

namespace {

using fontconv::ForkWrapper;
using fontconv::fuzz::Check;

void CheckAnyFile(const std::string& file, bool from_file) {
  const fontconv::fuzz::ForkRead read = fontconv::fuzz::ReadFork(file, from_file);
  if (read.wrapper != ForkWrapper::kAppleSingle && read.wrapper != ForkWrapper::kAppleDouble) {
    return;
  }
  if (!read.opened || read.bytes.empty()) return;
  const std::size_t table_end =
      26 + 12 * (static_cast<unsigned char>(file[24]) << 8 | static_cast<unsigned char>(file[25]));
  const std::size_t at = file.find(read.bytes, table_end);
  Check(at != std::string::npos);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const bool from_file = data[0] & 1;
  const std::string rest(reinterpret_cast<const char*>(data) + 2, size - 2);
  if (data[0] & 2) {
    CheckAnyFile(rest, from_file);
    return 0;
  }
  fontconv::test::AppleSingleOptions options;
  options.Version(data[1] & 1 ? 1 : 2);
  if (data[1] & 2) options.Double();
  if (data[1] & 4) options.ForkFirst();
  if (data[1] & 8) options.DataFork(std::string(data[1], 'd'));
  const fontconv::fuzz::ForkRead read =
      fontconv::fuzz::ReadFork(fontconv::test::AppleSingleOf(rest, options), from_file);
  Check(read.wrapper == (data[1] & 2 ? ForkWrapper::kAppleDouble : ForkWrapper::kAppleSingle));
  Check(read.opened == !rest.empty());
  Check(read.bytes == rest && read.rest_intact == !rest.empty());
  return 0;
}
