// fontconv's AFM reader and PFM writer on an AFM file from the input. A
// refused file writes nothing; a written PFM holds its own size in dfSize,
// and its names and tables lie where its offsets say, up to its end. Read
// again by the dialogue's reader with memory that runs out after a few
// entries, the file gives the same PFM or nothing at all, and the message
// that fits. With --codepage=1252 the PFM is laid out alike and differs
// from the other only in its characters' fields (none for a FontSpecific
// font); every refusal in the script form has a reason.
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

struct Converted {
  fontconv::Outcome outcome;
  std::string pfm;
  std::string errors;
  std::string reason;
};

int allocations_left = 0;

// Converts `afm` quietly, in `page`, or as the dialogue does with its
// messages and an allocator that fails after `allocations` entries.
Converted Convert(const std::string& afm, bool dialogue, int allocations,
                  fontconv::CodePage page = fontconv::CodePage::kAnsiTable) {
  std::FILE* in = fontconv::fuzz::MemoryStream(afm);
  char* buffers[2] = {nullptr, nullptr};
  std::size_t sizes[2] = {0, 0};
  std::FILE* out = open_memstream(&buffers[0], &sizes[0]);
  std::FILE* errors = open_memstream(&buffers[1], &sizes[1]);
  fontconv::NodeAllocator failing;
  failing.allocate = [](std::size_t size) -> void* {
    return allocations_left-- > 0 ? std::malloc(size) : nullptr;
  };
  allocations_left = allocations;
  Converted converted;
  converted.outcome = dialogue ? fontconv::ReadAfm(in, out, errors, failing)
                               : fontconv::ConvertAfm(in, out, {}, page, &converted.reason);
  std::fclose(out);
  std::fclose(errors);
  std::fclose(in);
  converted.pfm.assign(buffers[0], sizes[0]);
  converted.errors.assign(buffers[1], sizes[1]);
  std::free(buffers[0]);
  std::free(buffers[1]);
  return converted;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string afm(reinterpret_cast<const char*>(data), size);
  const Converted quiet = Convert(afm, false, 0);
  if (quiet.outcome == fontconv::Outcome::kDone) {
    CheckPfm(quiet.pfm);
  } else {
    Check(quiet.outcome == fontconv::Outcome::kRefused && quiet.pfm.empty());
    Check(!quiet.reason.empty() && quiet.reason.find('\n') == std::string::npos);
  }
  const Converted page = Convert(afm, false, 0, fontconv::CodePage::kWindows1252);
  if (page.outcome == fontconv::Outcome::kDone) {
    CheckPfm(page.pfm);
    Check(page.pfm[96] == '\xFF');
    if (quiet.outcome == fontconv::Outcome::kDone) {
      // The header before dfAvgWidth, and from dfDefaultChar to the names,
      // but for the pair table's offset; the names themselves.
      Check(page.pfm.compare(0, 2, quiet.pfm, 0, 2) == 0);
      Check(page.pfm.compare(6, 85, quiet.pfm, 6, 85) == 0);
      Check(page.pfm.compare(97, 34, quiet.pfm, 97, 34) == 0);
      Check(page.pfm.compare(135, 60, quiet.pfm, 135, 60) == 0);
      const std::size_t names_end = DoubleWord(page.pfm, 123);
      Check(page.pfm.compare(197, names_end - 197, quiet.pfm, 197, names_end - 197) == 0);
    }
  } else {
    Check(page.outcome == fontconv::Outcome::kRefused && page.pfm.empty());
    Check(!page.reason.empty() && page.reason.find('\n') == std::string::npos);
  }
  // A symbol font keeps its own codes.
  if (quiet.outcome == fontconv::Outcome::kDone && quiet.pfm[90] == '\x51') {
    Check(page.outcome == fontconv::Outcome::kDone && page.pfm == quiet.pfm);
  }
  const Converted dialogue = Convert(afm, true, static_cast<int>(size % 8));
  if (dialogue.outcome == fontconv::Outcome::kOutOfMemory) {
    Check(dialogue.pfm.empty() && dialogue.errors.empty());
  } else {
    Check(dialogue.outcome == quiet.outcome && dialogue.pfm == quiet.pfm);
    Check(dialogue.errors ==
          (quiet.outcome == fontconv::Outcome::kDone ? "" : "ERROR - INVALID AFM FORMAT\n"));
  }
  return 0;
}
