/*
 * Maps between Windows-1252 codes and glyph names, in both directions, from one table. The table
 * by code is put together from three ranges while compiling; the table by name is derived from it
 * and sorted, so the two cannot disagree. Windows1252Code searches the sorted table by halves,
 * while the exported array serves the way from code to name. Nothing is built at run time and
 * nothing changes afterwards.
 */
#include "code_page.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace fontconv {
namespace {

// clang-format off
constexpr std::array<const char*, 256> kNames = [] {
  // All entries start as null, and a code that none of the three lists below fills stays so: 00h
  // to 1Fh, 7Fh, 81h, 8Dh, 8Fh, 90h and 9Dh.
  std::array<const char*, 256> names{};
  constexpr const char* kAscii[] = {
      "space", "exclam", "quotedbl", "numbersign", "dollar", "percent", "ampersand",
      "quotesingle", "parenleft", "parenright", "asterisk", "plus", "comma", "hyphen",
      "period", "slash", "zero", "one", "two", "three", "four", "five", "six", "seven",
      "eight", "nine", "colon", "semicolon", "less", "equal", "greater", "question", "at",
      "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q",
      "R", "S", "T", "U", "V", "W", "X", "Y", "Z", "bracketleft", "backslash",
      "bracketright", "asciicircum", "underscore", "grave",
      "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o", "p", "q",
      "r", "s", "t", "u", "v", "w", "x", "y", "z", "braceleft", "bar", "braceright",
      "asciitilde"};
  // The place in the list alone decides the code, so a name left out or added would shift the ones
  // behind it. Index 33, "A", goes to 20h + 33 = 41h.
  for (int i = 0; i < 95; ++i) names[0x20 + i] = kAscii[i];
  // 80h to 9Fh: what Windows-1252 puts where ISO 8859-1 has its controls.
  constexpr std::pair<int, const char*> kWindows[] = {
      {0x80, "Euro"}, {0x82, "quotesinglbase"}, {0x83, "florin"}, {0x84, "quotedblbase"},
      {0x85, "ellipsis"}, {0x86, "dagger"}, {0x87, "daggerdbl"}, {0x88, "circumflex"},
      {0x89, "perthousand"}, {0x8A, "Scaron"}, {0x8B, "guilsinglleft"}, {0x8C, "OE"},
      {0x8E, "Zcaron"}, {0x91, "quoteleft"}, {0x92, "quoteright"}, {0x93, "quotedblleft"},
      {0x94, "quotedblright"}, {0x95, "bullet"}, {0x96, "endash"}, {0x97, "emdash"},
      {0x98, "tilde"}, {0x99, "trademark"}, {0x9A, "scaron"}, {0x9B, "guilsinglright"},
      {0x9C, "oe"}, {0x9E, "zcaron"}, {0x9F, "Ydieresis"}};
  // This range has gaps, so its names carry their codes instead of relying on their place.
  for (const auto& [code, name] : kWindows) names[code] = name;
  // A0h and ADh are the no-break space and the soft hyphen: they take the
  // space's and the hyphen's glyphs.
  constexpr const char* kLatin1[] = {
      "space", "exclamdown", "cent", "sterling", "currency", "yen", "brokenbar", "section",
      "dieresis", "copyright", "ordfeminine", "guillemotleft", "logicalnot", "hyphen",
      "registered", "macron", "degree", "plusminus", "twosuperior", "threesuperior", "acute",
      "mu", "paragraph", "periodcentered", "cedilla", "onesuperior", "ordmasculine",
      "guillemotright", "onequarter", "onehalf", "threequarters", "questiondown",
      "Agrave", "Aacute", "Acircumflex", "Atilde", "Adieresis", "Aring", "AE", "Ccedilla",
      "Egrave", "Eacute", "Ecircumflex", "Edieresis", "Igrave", "Iacute", "Icircumflex",
      "Idieresis", "Eth", "Ntilde", "Ograve", "Oacute", "Ocircumflex", "Otilde", "Odieresis",
      "multiply", "Oslash", "Ugrave", "Uacute", "Ucircumflex", "Udieresis", "Yacute", "Thorn",
      "germandbls", "agrave", "aacute", "acircumflex", "atilde", "adieresis", "aring", "ae",
      "ccedilla", "egrave", "eacute", "ecircumflex", "edieresis", "igrave", "iacute",
      "icircumflex", "idieresis", "eth", "ntilde", "ograve", "oacute", "ocircumflex",
      "otilde", "odieresis", "divide", "oslash", "ugrave", "uacute", "ucircumflex",
      "udieresis", "yacute", "thorn", "ydieresis"};
  // Again by place: index 32, "Agrave", goes to A0h + 32 = C0h.
  for (int i = 0; i < 96; ++i) names[0xA0 + i] = kLatin1[i];
  return names;
}();
// clang-format on

struct NamedCode {
  // A view of a string literal from the table above, so it stays valid for the whole run.
  std::string_view name;
  std::uint8_t code;
};

// Gives the sorted table its exact size: 95 + 27 + 96 = 218. It must count by the same null test
// that fills the table, or entries would be left empty or run past its end.
constexpr std::size_t kDefinedCodes = [] {
  std::size_t count = 0;
  for (const char* name : kNames) count += name != nullptr;
  return count;
}();

// Every defined code by name, in byte order of the names; a name at two
// codes comes with the lower one first.
constexpr std::array<NamedCode, kDefinedCodes> kByName = [] {
  std::array<NamedCode, kDefinedCodes> entries{};
  std::size_t at = 0;
  for (int code = 0; code < 256; ++code) {
    if (kNames[code] != nullptr) entries[at++] = {kNames[code], static_cast<std::uint8_t>(code)};
  }
  // The comparison by code settles equal names, whose order std::sort would otherwise leave open.
  // "space" stands at 20h and A0h, "hyphen" at 2Dh and ADh.
  std::sort(entries.begin(), entries.end(), [](const NamedCode& a, const NamedCode& b) {
    return a.name != b.name ? a.name < b.name : a.code < b.code;
  });
  return entries;
}();

}  // namespace

// Entries for undefined codes are null here too, so test one before using it as a string.
const std::array<const char*, 256> kWindows1252Names = kNames;

std::optional<std::uint8_t> Windows1252Code(const char* name) {
  const std::string_view wanted(name);
  // Must compare in the same order as the sort. It stops at the first of equal names, so "space"
  // gives 20h and not A0h.
  const auto found =
      std::lower_bound(kByName.begin(), kByName.end(), wanted, [](const NamedCode& entry, auto n) {
        return entry.name < n;
      });
  // For a name that is not in the table the search stops at the next greater one, or at the end:
  // "Alpha" lands on "Aring". Only an exact match counts.
  if (found == kByName.end() || found->name != wanted) return std::nullopt;
  return found->code;
}

}  // namespace fontconv
