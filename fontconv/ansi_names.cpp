/*
 * Maps glyph names to Windows ANSI codes by a linear scan of a sorted table. Letters such as "A"
 * are not in it, and the empty result tells the caller to place the glyph by other means. The scan
 * gives up early on the strength of the sorting, so a new entry must go in at its sorted place and
 * kAnsiNameCount must grow with it.
 */
#include "ansi_names.h"

#include <cstring>

namespace fontconv {

// In ascending byte order of the names, capitals before small letters.
// clang-format off
const std::array<AnsiName, kAnsiNameCount> AnsiNameTable = {{
    {"AE", 198}, {"Aacute", 193}, {"Acircumflex", 194}, {"Adieresis", 196},
    {"Agrave", 192}, {"Aring", 197}, {"Atilde", 195}, {"Ccedilla", 199},
    {"Eacute", 201}, {"Ecircumflex", 202}, {"Edieresis", 203}, {"Egrave", 200},
    {"Eth", 208}, {"Iacute", 205}, {"Icircumflex", 206}, {"Idieresis", 207},
    {"Igrave", 204}, {"Ntilde", 209}, {"Oacute", 211}, {"Ocircumflex", 212},
    {"Odieresis", 214}, {"Ograve", 210}, {"Oslash", 216}, {"Otilde", 213},
    {"Thorn", 222}, {"Uacute", 218}, {"Ucircumflex", 219}, {"Udieresis", 220},
    {"Ugrave", 217}, {"Yacute", 221}, {"aacute", 225}, {"acircumflex", 226},
    {"acute", 180}, {"adieresis", 228}, {"ae", 230}, {"agrave", 224},
    {"aring", 229}, {"atilde", 227}, {"brokenbar", 166}, {"bullet", 149},
    {"ccedilla", 231}, {"cedilla", 184}, {"cent", 162}, {"copyright", 169},
    {"currency", 164}, {"degree", 176}, {"dieresis", 168}, {"divide", 247},
    {"eacute", 233}, {"ecircumflex", 234}, {"edieresis", 235}, {"egrave", 232},
    {"emdash", 151}, {"endash", 150}, {"eth", 240}, {"exclamdown", 161},
    {"germandbls", 223}, {"grave", 96}, {"guillemotleft", 171}, {"guillemotright", 187},
    {"iacute", 237}, {"icircumflex", 238}, {"idieresis", 239}, {"igrave", 236},
    {"logicalnot", 172}, {"macron", 175}, {"minus", 173}, {"mu", 181},
    {"multiply", 215}, {"ntilde", 241}, {"oacute", 243}, {"ocircumflex", 244},
    {"odieresis", 246}, {"ograve", 242}, {"onehalf", 189}, {"onequarter", 188},
    {"onesuperior", 185}, {"ordfeminine", 170}, {"ordmasculine", 186}, {"oslash", 248},
    {"otilde", 245}, {"paragraph", 182}, {"periodcentered", 183}, {"plusminus", 177},
    {"questiondown", 191}, {"quotedblleft", 147}, {"quotedblright", 148}, {"quoteleft", 145},
    {"quoteright", 146}, {"quotesingle", 39}, {"registered", 174}, {"section", 167},
    {"space", 160}, {"sterling", 163}, {"thorn", 254}, {"threequarters", 190},
    {"threesuperior", 179}, {"twosuperior", 178}, {"uacute", 250}, {"ucircumflex", 251},
    {"udieresis", 252}, {"ugrave", 249}, {"yacute", 253}, {"ydieresis", 255},
    {"yen", 165},
}};
// clang-format on

std::optional<std::uint8_t> LookUpAnsiCode(const char* name) {
  // The scan stops at the first name that is not smaller, as the table's
  // order allows.
  for (const auto& entry : AnsiNameTable) {
    // strcmp compares bytes as unsigned values, the same order the table is kept in: "Yacute"
    // comes before "aacute". An entry standing behind a greater name could not be found.
    const int order = std::strcmp(entry.name, name);
    if (order < 0) continue;
    if (order == 0) return entry.code;
    // For "A" the first entry "AE" is already greater, so one comparison settles it; "hyphen" gets
    // as far as "iacute".
    break;
  }
  // A name beyond the last entry, such as "zero" after "yen", comes here after all 105
  // comparisons.
  return std::nullopt;
}

}  // namespace fontconv
