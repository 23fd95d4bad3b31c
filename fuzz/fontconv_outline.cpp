// fontconv's outline converter in both modes, on a resource fork from the
// input, bare or put by the target into each Macintosh wrapper, or on the
// input itself as the outline file. A wrapped fork converts exactly as the
// bare one; a PFB's segments fill the file exactly, with the same bytes
// whether its lengths were filled in afterwards or measured first; and the
// hexadecimal form is the same font.
#include <cstddef>
#include <cstdint>
#include <string>

#include "outline_converter.h"
#include "tests/fuzz_support.h"
#include "tests/wrapper_fixtures.h"

namespace {

using fontconv::Outcome;
using fontconv::OutlineMode;
using fontconv::fuzz::Check;

struct Result {
  Outcome outcome;
  std::string font;
};

// Converts `file`, read from a file or from memory, into a file whose
// lengths are filled in afterwards, or into memory with lengths measured
// first.
Result Convert(const std::string& file, OutlineMode mode, bool from_file, bool measured) {
  std::FILE* in = fontconv::fuzz::OutlineFile(file, from_file);
  Result result;
  if (measured) {
    char* buffer = nullptr;
    std::size_t size = 0;
    std::FILE* out = open_memstream(&buffer, &size);
    result.outcome = fontconv::ConvertFontOutline(in, out, mode, false);
    std::fclose(out);
    result.font.assign(buffer, size);
    std::free(buffer);
  } else {
    std::FILE* out = fontconv::fuzz::PrivateFiles::Holding(1);
    result.outcome = fontconv::ConvertFontOutline(in, out, mode, true);
    result.font = fontconv::test::Contents(out);
  }
  fontconv::fuzz::Done(in, from_file);
  return result;
}

// The dialogue's conversion of `file` to a PFB, with its message.
Result ConvertInDialogue(const std::string& file, bool from_file, std::string& message) {
  std::FILE* in = fontconv::fuzz::OutlineFile(file, from_file);
  std::FILE* out = fontconv::fuzz::PrivateFiles::Holding(1);
  char* buffer = nullptr;
  std::size_t size = 0;
  std::FILE* errors = open_memstream(&buffer, &size);
  Result result;
  result.outcome = fontconv::ConvertOutline(in, out, OutlineMode::kBinary, errors);
  result.font = fontconv::test::Contents(out);
  std::fclose(errors);
  message.assign(buffer, size);
  std::free(buffer);
  fontconv::fuzz::Done(in, from_file);
  return result;
}

std::string Wrapped(const std::string& fork, unsigned form) {
  using namespace fontconv::test;
  switch (form) {
    case 1: return MacBinaryOf(fork, MacBinaryOptions().Version(1));
    case 2: return MacBinaryOf(fork, MacBinaryOptions().Version(3).DataFork("data"));
    case 3: return AppleSingleOf(fork, AppleSingleOptions().DataFork("data"));
    case 4: return AppleSingleOf(fork, AppleSingleOptions().Double().Version(1));
    case 5: return BinHexOf(fork, BinHexOptions().LineEnd("\n"));
    default: return fork;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const unsigned form = data[0] % 8;  // 0 bare, 1 to 5 wrapped, 6 and 7 as it is
  const bool from_file = data[0] & 8;
  const std::string fork(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::string file = form <= 5 ? Wrapped(fork, form) : fork;

  // The dialogue writes a PFB into a file, its lengths filled in afterwards.
  std::string message;
  const Result pfb = ConvertInDialogue(file, from_file, message);
  const Result hex = Convert(file, OutlineMode::kAscii, from_file, false);
  const Result measured = Convert(file, OutlineMode::kBinary, from_file, true);
  Check(pfb.outcome == Outcome::kDone || pfb.outcome == Outcome::kRefused);
  Check(hex.outcome == pfb.outcome && measured.outcome == pfb.outcome);
  Check(message == (pfb.outcome == Outcome::kDone ? "" : "ERROR - INVALID FONT FORMAT\n"));
  // A whole wrapper gives what its fork gives read as a bare fork (unless
  // those bytes are themselves taken for a wrapper).
  if (form >= 1 && form <= 5 &&
      fontconv::fuzz::ReadFork(fork, false).wrapper == fontconv::ForkWrapper::kBare) {
    const Result bare = Convert(fork, OutlineMode::kBinary, from_file, false);
    Check(bare.outcome == pfb.outcome && bare.font == pfb.font);
  }
  if (pfb.outcome != Outcome::kDone) {
    Check(measured.font.empty());  // refused in the first pass
    return 0;
  }
  const fontconv::fuzz::PfbParts parts = fontconv::fuzz::CheckedPfb(pfb.font);
  Check(measured.font == pfb.font);
  Check(hex.font == parts.clear_text + fontconv::test::HexOf(parts.binary) + parts.trailer);
  return 0;
}
