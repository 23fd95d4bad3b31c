// fontconv's AFM reader and PFM writer on an AFM file from the input. A
// refused file writes nothing; a written PFM holds its own size in dfSize,
// and its names and tables lie where its offsets say, up to its end.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "afm_reader.h"
#include "tests/fuzz_support.h"

namespace {

using fontconv::fuzz::Check;

unsigned Word(const std::string& bytes, std::size_t at) {
  return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
}

unsigned long DoubleWord(const std::string& bytes, std::size_t at) {
  return Word(bytes, at) | static_cast<unsigned long>(Word(bytes, at + 2)) << 16;
}

// The offset of the text that starts at `at`, after checking that it ends
// within `pfm`.
std::size_t AfterText(const std::string& pfm, std::size_t at) {
  const std::size_t end = pfm.find('\0', at);
  Check(end != std::string::npos);
  return end + 1;
}

void CheckPfm(const std::string& pfm) {
  Check(pfm.size() > 210);
  Check(DoubleWord(pfm, 2) == pfm.size());
  Check(DoubleWord(pfm, 101) == 199 && pfm.compare(199, 11, std::string("PostScript\0", 11)) == 0);
  Check(DoubleWord(pfm, 105) == 210);
  const std::size_t font_name = AfterText(pfm, 210);
  Check(DoubleWord(pfm, 139) == font_name);
  const std::size_t widths = AfterText(pfm, font_name);
  Check(DoubleWord(pfm, 123) == widths);
  const unsigned first = static_cast<unsigned char>(pfm[95]);
  const std::size_t after_widths = widths + 2 * (256 - first);
  const unsigned long pair_table = DoubleWord(pfm, 131);
  const unsigned pairs = Word(pfm, 195);
  if (pair_table == 0) {
    Check(pairs == 0 && pfm.size() == after_widths);
  } else {
    Check(pair_table == after_widths && pfm.size() == after_widths + 2 + 4 * pairs);
    Check(Word(pfm, after_widths) == pairs);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string afm(reinterpret_cast<const char*>(data), size);
  std::FILE* in = fontconv::fuzz::MemoryStream(afm);
  char* buffer = nullptr;
  std::size_t written = 0;
  std::FILE* out = open_memstream(&buffer, &written);
  const fontconv::Outcome outcome = fontconv::ConvertAfm(in, out);
  std::fclose(out);
  std::fclose(in);
  const std::string pfm(buffer, written);
  std::free(buffer);
  if (outcome == fontconv::Outcome::kDone) {
    CheckPfm(pfm);
  } else {
    Check(outcome == fontconv::Outcome::kRefused && pfm.empty());
  }
  return 0;
}
