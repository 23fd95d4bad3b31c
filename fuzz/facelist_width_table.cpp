// FACELIST's walk of a width table held in memory, with a sample text and a
// failing read from the input: byte 0 gives the sample's length in its low
// three bits and, in the other five, f: when f is not 0, every read that
// reaches offset f x 1024 of the table fails. The sample follows, the rest is
// the table. The walk ends (a slow input fails on the fuzzer's timeout),
// stays in proportion to the table, reports a read failure exactly when one
// happened, and writes each typeface as one to four well-formed paragraphs of
// one face name and font ID: the name, the suffix of its style, a tab, "<F",
// the ID in decimal, the letters of the style, ">", the sample, "<F255D>" and
// CR LF twice, with no style class twice.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "fakes.h"
#include "table_reader.h"
#include "typeface_walk.h"

namespace {

void Check(bool promise) {
  if (!promise) std::abort();
}

struct Style {
  std::string_view suffix;
  std::string_view letters;
  int style_class;
};

constexpr Style kStyles[] = {
    {"", "M", 0},
    {" Bold", "B", 1},
    {" Italic", "MI", 2},
    {" Bold Italic", "BI", 3},
    {" Italic", "BI", 3},
};

// Takes one paragraph of face off the front of text, if there is one: its
// class and its font ID's digits. At most one style fits, as the text after
// the face tells them apart.
bool TakeParagraph(std::string_view& text, std::string_view face, std::string_view sample,
                   int& style_class, std::string_view& id) {
  if (!text.starts_with(face)) return false;
  for (const Style& style : kStyles) {
    std::string_view rest = text.substr(face.size());
    if (!rest.starts_with(style.suffix)) continue;
    rest.remove_prefix(style.suffix.size());
    if (!rest.starts_with("\t<F")) continue;
    rest.remove_prefix(3);
    const std::size_t digits = std::min(rest.find_first_not_of("0123456789"), rest.size());
    if (digits == 0 || digits > 5 || (digits > 1 && rest[0] == '0')) continue;
    if (std::stol(std::string(rest.substr(0, digits))) > 65535) continue;
    id = rest.substr(0, digits);
    rest.remove_prefix(digits);
    if (!rest.starts_with(style.letters)) continue;
    rest.remove_prefix(style.letters.size());
    if (!rest.starts_with(">") || !rest.substr(1).starts_with(sample)) continue;
    rest.remove_prefix(1 + sample.size());
    if (!rest.starts_with("<F255D>\r\n\r\n")) continue;
    text = rest.substr(11);
    style_class = style.style_class;
    return true;
  }
  return false;
}

// Whether text is one to four paragraphs of the one face, each class once.
bool IsTypeface(std::string_view text, std::string_view face, std::string_view sample) {
  bool met[4] = {};
  std::string_view first_id;
  int count = 0;
  while (!text.empty()) {
    int style_class = 0;
    std::string_view id;
    if (!TakeParagraph(text, face, sample, style_class, id)) return false;
    if (met[style_class] || (count > 0 && id != first_id)) return false;
    met[style_class] = true;
    first_id = id;
    ++count;
  }
  return count >= 1 && count <= 4;
}

// The face name is not marked off in the text; every length a name can have
// is tried (16 bytes, 31 with the continuation, never a byte 0).
bool IsWellFormed(std::string_view text, std::string_view sample, bool continued) {
  const std::size_t longest = continued ? 31 : 16;
  for (std::size_t length = 0; length <= longest && length <= text.size(); ++length) {
    const std::string_view face = text.substr(0, length);
    if (face.find('\0') != std::string_view::npos) return false;
    if (IsTypeface(text, face, sample)) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const std::size_t sample_size = std::min<std::size_t>(data[0] & 7, size - 1);
  const std::string_view sample(reinterpret_cast<const char*>(data) + 1, sample_size);
  const std::span<const uint8_t> bytes(data + 1 + sample_size, size - 1 - sample_size);

  const uint64_t fail_from = data[0] >> 3 ? 1024u * (data[0] >> 3) : ~uint64_t{0};
  facelist::testing::MemorySource source(bytes, fail_from);
  facelist::TableReader table(source);
  const facelist::TableHeader header = facelist::ReadTableHeader(table);
  if (table.Failed()) return 0;  // the program stops with its read message here
  // The walk writes one typeface at a time, which the sink keeps apart.
  facelist::testing::StringSink sink;
  const facelist::WalkResult result =
      facelist::WriteSpecimen(table, sink, sample, header.continued_names);
  Check(result ==
        (table.Failed() ? facelist::WalkResult::kReadFailed : facelist::WalkResult::kDone));
  // Each record and each list entry is read a bounded number of times in
  // the whole walk, and records climb through the first 32 KiB.
  Check(table.ReadCount() < 48 * bytes.size() + 8 * 65568 + 64);
  Check(sink.writes.size() <= 32768 - 32);
  for (const std::string& typeface : sink.writes) {
    Check(IsWellFormed(typeface, sample, header.continued_names));
  }
  return 0;
}
