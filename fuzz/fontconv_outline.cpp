// fontconv's outline converter in both modes, on a resource fork from the
// input, bare or put by the target into each Macintosh wrapper, or on the
// input itself as the outline file. A wrapped fork converts exactly as the
// bare one; a PFB's segments fill the file exactly, with the same bytes
// whether its lengths were filled in afterwards or measured first; the
// hexadecimal form is the same font; the dialogue says a refused font is
// invalid, and that a PFB that did not fit cannot be written; the script
// form's refusal has a reason of one line.
#include <algorithm>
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
  std::string reason;
};

// Converts `file`, read from a file or from memory, into a file whose
// lengths are filled in afterwards.
Result Convert(const std::string& file, OutlineMode mode, bool from_file) {
  std::FILE* in = fontconv::fuzz::OutlineFile(file, from_file);
  std::FILE* out = fontconv::fuzz::PrivateFiles::Holding(1);
  Result result;
  result.outcome = fontconv::ConvertFontOutline(in, out, mode, true, &result.reason);
  result.font = fontconv::test::Contents(out);
  fontconv::fuzz::Done(in, from_file);
  return result;
}

// Where the dialogue writes its PFB: a file, or memory, where the lengths
// must be measured first, without a bound or taking `capacity` bytes only.
struct Output {
  static constexpr std::size_t kFile = 0;
  static constexpr std::size_t kUnbounded = SIZE_MAX;
  std::size_t capacity;
};

// The dialogue's conversion of `file` to a PFB, with its message.
Result ConvertInDialogue(const std::string& file, bool from_file, Output output,
                         std::string& message) {
  std::FILE* in = fontconv::fuzz::OutlineFile(file, from_file);
  char* buffer = nullptr;
  std::size_t size = 0;
  std::string bounded(output.capacity == Output::kUnbounded ? 0 : output.capacity, '\0');
  std::FILE* out = output.capacity == Output::kFile ? fontconv::fuzz::PrivateFiles::Holding(1)
                   : output.capacity == Output::kUnbounded
                       ? open_memstream(&buffer, &size)
                       : fmemopen(bounded.data(), bounded.size(), "wb");
  char* said = nullptr;
  std::size_t said_size = 0;
  std::FILE* errors = open_memstream(&said, &said_size);
  Result result;
  result.outcome = fontconv::ConvertOutline(in, out, OutlineMode::kBinary, errors);
  if (output.capacity == Output::kFile) {
    result.font = fontconv::test::Contents(out);
  } else {
    std::fclose(out);
    if (buffer != nullptr) result.font.assign(buffer, size);
    std::free(buffer);
  }
  std::fclose(errors);
  message.assign(said, said_size);
  std::free(said);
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

// Byte 0: bits 0 to 2 the form, bit 3 the outline file read from a file,
// bit 4 the measured PFB written into memory that takes only 0 to 7
// eighths (bits 5 to 7) of the PFB; the rest is the fork.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const unsigned form = data[0] % 8;  // 0 bare, 1 to 5 wrapped, 6 and 7 as it is
  const bool from_file = data[0] & 8;
  const std::string fork(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::string file = form <= 5 ? Wrapped(fork, form) : fork;

  std::string message;
  const Result pfb = ConvertInDialogue(file, from_file, {Output::kFile}, message);
  Check(pfb.outcome == Outcome::kDone || pfb.outcome == Outcome::kRefused);
  Check(message == (pfb.outcome == Outcome::kDone ? "" : "ERROR - INVALID FONT FORMAT\n"));
  const bool bounded = (data[0] & 16) && pfb.outcome == Outcome::kDone;
  const Result measured =
      ConvertInDialogue(file,
                        from_file,
                        {bounded ? std::max<std::size_t>(1, pfb.font.size() * (data[0] >> 5) / 8)
                                 : Output::kUnbounded},
                        message);
  if (bounded) {
    Check(measured.outcome == Outcome::kWriteFailed);
    Check(message == "ERROR - CANNOT WRITE OUTPUT FILE\n");
  } else {
    Check(measured.outcome == pfb.outcome);
    Check(message == (pfb.outcome == Outcome::kDone ? "" : "ERROR - INVALID FONT FORMAT\n"));
  }
  // A whole wrapper gives what its fork gives read as a bare fork (unless
  // those bytes are themselves taken for a wrapper).
  if (form >= 1 && form <= 5 &&
      fontconv::fuzz::ReadFork(fork, false).wrapper == fontconv::ForkWrapper::kBare) {
    const Result bare = Convert(fork, OutlineMode::kBinary, from_file);
    Check(bare.outcome == pfb.outcome && bare.font == pfb.font);
  }
  if (pfb.outcome != Outcome::kDone) {
    Check(measured.font.empty());  // refused in the first pass
    const Result hex = Convert(file, OutlineMode::kAscii, from_file);
    Check(hex.outcome == Outcome::kRefused);
    Check(!hex.reason.empty() && hex.reason.find('\n') == std::string::npos);
    return 0;
  }
  const fontconv::fuzz::PfbParts parts = fontconv::fuzz::CheckedPfb(pfb.font);
  if (!bounded) Check(measured.font == pfb.font);
  // The walk that refuses a fork is the same in both modes: the
  // hexadecimal form is made of the fonts only.
  const Result hex = Convert(file, OutlineMode::kAscii, from_file);
  Check(hex.outcome == Outcome::kDone);
  Check(hex.font == parts.clear_text + fontconv::test::HexOf(parts.binary) + parts.trailer);
  return 0;
}
