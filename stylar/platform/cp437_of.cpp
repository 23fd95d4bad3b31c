/*
 * Converts Unicode characters to code page 437, either to a string, which may hold several
 * characters or none, or to a single byte. Both ways share one reverse table, sorted by code
 * point; the string way first tries ASCII, the typewriter marks and the extra spaces. A character
 * without a match becomes kNoCp437Character.
 */
#include "platform/cp437_of.h"

#include <algorithm>
#include <array>

#include "platform/cp437.h"

namespace stylar {
namespace {

struct TypewriterMark {
  char32_t code;
  const char* text;
};

constexpr TypewriterMark kTypewriterMarks[] = {
    {0x2018, "'"},  {0x2019, "'"},  {0x201A, "'"},  {0x2032, "'"},   {0x201C, "\""},
    {0x201D, "\""}, {0x201E, "\""}, {0x2033, "\""}, {0x2013, "-"},   {0x2012, "-"},
    {0x2212, "-"},  {0x2014, "--"}, {0x2015, "--"}, {0x2026, "..."}, {0x00A0, " "},
    {0xFEFF, ""},   {0x200B, ""},   {0x200C, ""},   {0x200D, ""},
};

constexpr char32_t kFirstExtraSpace = 0x2000;
constexpr char32_t kLastExtraSpace = 0x200A;
// Below this, code page 437's codes are control codes.
constexpr int kFirstPrintedCode = 0x20;

struct Reverse {
  char32_t code;
  uint8_t byte;
  bool operator<(const Reverse& other) const { return code < other.code; }
};

// The printed characters of code page 437 that lie outside ASCII, by code
// point; built when first needed.
const std::array<Reverse, 129>& ReverseTable() {
  // Bytes 7Fh to FFh make 129 entries, so the array size and the loop bounds must change together.
  static const std::array<Reverse, 129> table = [] {
    std::array<Reverse, 129> entries{};
    for (int byte = 0x7F; byte <= 0xFF; ++byte) {
      entries[byte - 0x7F] = {Cp437ToUnicode(static_cast<uint8_t>(byte)),
                              static_cast<uint8_t>(byte)};
    }
    // PrintedCodeOf searches by halves, which needs this order.
    std::sort(entries.begin(), entries.end());
    return entries;
  }();
  return table;
}

// The code page 437 code of a printed character, or -1.
int PrintedCodeOf(char32_t code) {
  if (code < 0x7F) return code >= kFirstPrintedCode ? static_cast<int>(code) : -1;
  const auto& table = ReverseTable();
  const auto found = std::lower_bound(table.begin(), table.end(), Reverse{code, 0});
  return found != table.end() && found->code == code ? found->byte : -1;
}

}  // namespace

std::string Cp437TextOf(char32_t code) {
  // Control codes pass through unchanged here, whereas Cp437KeyOf answers kNoCp437Character for
  // them.
  if (code < 0x80) return std::string(1, static_cast<char>(code));
  for (const TypewriterMark& mark : kTypewriterMarks) {
    // Looked up before the table, so the no-break space 00A0h becomes an ordinary space.
    if (mark.code == code) return mark.text;
  }
  if (code >= kFirstExtraSpace && code <= kLastExtraSpace) return " ";
  const int printed = PrintedCodeOf(code);
  return std::string(1, static_cast<char>(printed >= 0 ? printed : kNoCp437Character));
}

// Makes no typewriter substitution, because the answer must fit one byte: 2026h is three dots in
// Cp437TextOf but kNoCp437Character here.
uint8_t Cp437KeyOf(char32_t code) {
  const int printed = PrintedCodeOf(code);
  return printed >= 0 ? static_cast<uint8_t>(printed) : kNoCp437Character;
}

}  // namespace stylar
