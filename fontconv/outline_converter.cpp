#include "outline_converter.h"

#include <sys/types.h>

#include <memory>
#include <new>
#include <string>

#include "file_stream.h"
#include "font_writer.h"
#include "post_walk.h"
#include "resource_fork.h"

namespace fontconv {
namespace {

// The buffers of one conversion, too large for the stack.
struct Conversion {
  explicit Conversion(std::FILE* input) : fork(input) {}
  ResourceFork fork;
  Chunk chunk;
  HexBuffer hex;
};

// One pass over the input into `sink`: true when the fork held a whole
// font and its wrapper was intact. Otherwise `reason` gets why: a fault of
// the wrapper comes before what the walk made of the bytes it was given.
bool Walk(Conversion& conversion, PartSink& sink, std::string& reason) {
  if (!conversion.fork.Open()) {
    reason = conversion.fork.Fault();
    return false;
  }
  ByteSource& bytes = conversion.fork.Bytes();
  std::string walk_reason;
  if (WalkPostResources(bytes, sink, conversion.chunk, &walk_reason) && bytes.CheckRest()) {
    return true;
  }
  reason = bytes.Fault().empty() ? walk_reason : bytes.Fault();
  return false;
}

Outcome WriteFont(Conversion& conversion, std::FILE* font, OutlineMode mode,
                  const PartLengths* known, std::string& reason) {
  FontWriter writer(font, mode, known, conversion.hex);
  const bool whole = Walk(conversion, writer, reason);
  const bool finished = whole && writer.Finish();
  const bool written = std::fflush(font) == 0 && !std::ferror(font);
  if (!whole) return Outcome::kRefused;
  if (!written) return Outcome::kWriteFailed;
  // Parts that came out otherwise than measured mean the input changed.
  if (!finished && known != nullptr) {
    reason = "the input changed while it was read a second time";
    return Outcome::kRefused;
  }
  if (!finished) return Outcome::kWriteFailed;
  return Outcome::kDone;
}

}  // namespace

Outcome ConvertFontOutline(std::FILE* input, std::FILE* font, OutlineMode mode, bool font_seekable,
                           std::string* reason) {
  std::string why;
  const Outcome outcome = [&] {
    const std::unique_ptr<Conversion> conversion(new (std::nothrow) Conversion(input));
    if (conversion == nullptr) return Outcome::kOutOfMemory;
    if (mode == OutlineMode::kAscii || font_seekable) {
      return WriteFont(*conversion, font, mode, nullptr, why);
    }
    const off_t start = ftello(input);
    if (start < 0 || fseeko(input, start, SEEK_SET) != 0) return Outcome::kNotRereadable;
    PartLengths lengths;
    if (!Walk(*conversion, lengths, why)) return Outcome::kRefused;
    if (fseeko(input, start, SEEK_SET) != 0) return Outcome::kNotRereadable;
    return WriteFont(*conversion, font, mode, &lengths, why);
  }();
  if (reason != nullptr) *reason = outcome == Outcome::kRefused ? why : "";
  return outcome;
}

Outcome ConvertOutline(std::FILE* fork, std::FILE* font, OutlineMode mode, std::FILE* errors) {
  const Outcome outcome = ConvertFontOutline(fork, font, mode, FactsOf(font).IsRegular());
  if (outcome == Outcome::kRefused) std::fputs("ERROR - INVALID FONT FORMAT\n", errors);
  if (outcome == Outcome::kWriteFailed || outcome == Outcome::kNotRereadable) {
    std::fputs("ERROR - CANNOT WRITE OUTPUT FILE\n", errors);
  }
  return outcome;
}

}  // namespace fontconv
