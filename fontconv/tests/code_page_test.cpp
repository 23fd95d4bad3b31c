// PFM files that follow Windows-1252 by glyph name, read back by a reader
// of the PFM layout that shares nothing with the writer.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "afm_reader.h"
#include "font_fixtures.h"

namespace fontconv {
namespace {

using Pair = std::tuple<int, int, int>;  // first code, second code, amount

// What a program that reads a PFM file gets from it.
struct PfmFile {
  int first = 0;
  int last = 0;
  int average = 0;
  int maximum = 0;
  std::map<int, int> widths;  // the codes whose width is not 0
  std::vector<Pair> pairs;    // in file order
};

// Finds everything through the offsets stored in the file, so a wrong offset shows up as wrong
// widths or pairs. Bytes are taken with at(), which throws on a file that is too short instead of
// reading past its end.
PfmFile ReadPfm(const std::string& pfm) {
  PfmFile file;
  EXPECT_EQ(test::DoubleWord(pfm, 2), pfm.size());
  file.average = test::SignedWord(pfm, 91);
  file.maximum = test::SignedWord(pfm, 93);
  file.first = static_cast<unsigned char>(pfm.at(95));
  file.last = static_cast<unsigned char>(pfm.at(96));
  const unsigned long extent = test::DoubleWord(pfm, 123);
  for (int code = file.first; code <= file.last; ++code) {
    // The width table starts at the first character, not at code 0: with first = 32, the width of
    // code 65 lies 66 bytes after the start of the table.
    const int width = test::SignedWord(pfm, extent + 2 * (code - file.first));
    // Leaving out zeros keeps the expected maps short, but a glyph of width 0 then looks like an
    // absent one here; it shows just in the first code, the average and the pairs.
    if (width != 0) file.widths[code] = width;
  }
  const unsigned long kern = test::DoubleWord(pfm, 131);
  // An offset of 0 means that the file has no pair table, so the count must not be read through
  // it.
  if (kern == 0) return file;
  const unsigned count = test::Word(pfm, kern);
  EXPECT_EQ(test::Word(pfm, 195), count);  // etmKernPairs
  for (unsigned i = 0; i < count; ++i) {
    const std::size_t at = kern + 2 + 4 * i;
    file.pairs.emplace_back(static_cast<unsigned char>(pfm.at(at)),
                            static_cast<unsigned char>(pfm.at(at + 1)),
                            test::SignedWord(pfm, at + 2));
  }
  // The pair table must be the last thing in the file: a 2-byte count and 4 bytes a pair, so three
  // pairs end 14 bytes after its start.
  EXPECT_EQ(pfm.size(), kern + 2 + 4 * count);
  return file;
}

struct Converted {
  Outcome outcome;
  std::string pfm;
  std::string reason;
};

// Closes `in` and drains `out` before returning, so the result holds the whole file as bytes. On a
// refusal `pfm` is expected to be empty and `reason` says why.
Converted ConvertWith(const std::string& afm, CodePage page) {
  std::FILE* in = test::StreamOf(afm);
  std::FILE* out = std::tmpfile();
  Converted result;
  result.outcome = ConvertAfm(in, out, {}, page, &result.reason);
  std::fclose(in);
  result.pfm = test::DrainAndClose(out);
  return result;
}

std::string CharacterLine(int code, int width, const std::string& name) {
  return "C " + std::to_string(code) + " ; WX " + std::to_string(width) + " ; N " + name +
         " ; B 0 0 0 0 ;\n";
}

// 80h to 9Fh as Windows-1252 has them, by their standard glyph names.
const std::vector<std::pair<int, std::string>> kWindowsOnly = {
    {0x80, "Euro"},         {0x82, "quotesinglbase"}, {0x83, "florin"},
    {0x84, "quotedblbase"}, {0x85, "ellipsis"},       {0x86, "dagger"},
    {0x87, "daggerdbl"},    {0x88, "circumflex"},     {0x89, "perthousand"},
    {0x8A, "Scaron"},       {0x8B, "guilsinglleft"},  {0x8C, "OE"},
    {0x8E, "Zcaron"},       {0x91, "quoteleft"},      {0x92, "quoteright"},
    {0x93, "quotedblleft"}, {0x94, "quotedblright"},  {0x95, "bullet"},
    {0x96, "endash"},       {0x97, "emdash"},         {0x98, "tilde"},
    {0x99, "trademark"},    {0x9A, "scaron"},         {0x9B, "guilsinglright"},
    {0x9C, "oe"},           {0x9E, "zcaron"},         {0x9F, "Ydieresis"}};

struct PageCase {
  const char* name;
  std::string afm;
  PfmFile expected;
};

// Expected averages are written as sums so that each glyph's share can be seen. Expected pairs
// stand in file order, by second code and then by first, not in the order of the KPX lines.
std::vector<PageCase> PageCases() {
  std::vector<PageCase> cases;
  {
    // Unencoded, as most fonts list them: the 105-name table has only 8.
    PageCase c{"a glyph at each of the 27 codes 80h to 9Fh", CharacterLine(65, 700, "A"), {}};
    // The widths run from 300 to 326 and make 9151 with A's 700; divided by 28 glyphs, that gives
    // an average of 326 once the fraction is dropped.
    int sum = 700;
    c.expected.widths[0x41] = 700;
    for (std::size_t i = 0; i < kWindowsOnly.size(); ++i) {
      const int width = 300 + static_cast<int>(i);
      c.afm += CharacterLine(-1, width, kWindowsOnly[i].second);
      c.expected.widths[kWindowsOnly[i].first] = width;
      sum += width;
    }
    // A is the one glyph below 80h, so the first character is its code. A is also the widest,
    // hence the maximum of 700.
    c.expected.first = 0x41;
    c.expected.average = sum / 28;
    c.expected.maximum = 700;
    cases.push_back(c);
  }
  // space and hyphen fill two codes each but count once in the average: 1283 / 3 = 427. The names
  // nbspace, uni00A0, sfthyphen, uni00AD and minus get no code, so their widths stay out of the
  // average and their three pairs are dropped.
  cases.push_back(
      {"space and hyphen at two codes, kerned at the first; no glyph of their own at A0h, ADh",
       CharacterLine(32, 250, "space") + CharacterLine(45, 333, "hyphen") +
           CharacterLine(65, 700, "A") + CharacterLine(-1, 999, "nbspace") +
           CharacterLine(-1, 998, "uni00A0") + CharacterLine(-1, 997, "sfthyphen") +
           CharacterLine(-1, 996, "uni00AD") + CharacterLine(-1, 584, "minus") +
           "KPX space A -10\nKPX hyphen A -20\nKPX A space -30\nKPX nbspace A -40\n"
           "KPX minus A -50\nKPX A uni00AD -60\n",
       {0x20,
        255,
        (250 + 333 + 700) / 3,
        700,
        {{0x20, 250}, {0x2D, 333}, {0x41, 700}, {0xA0, 250}, {0xAD, 333}},
        {{0x41, 0x20, -30}, {0x20, 0x41, -10}, {0x2D, 0x41, -20}}}});
  // The codes 200 and 201 on the Lslash and fi lines must not be used, or their widths would
  // appear under other characters. The average is (600 + 650) / 2 = 625, and of four pairs only A
  // B stays.
  cases.push_back({"glyphs outside the page have no code and no pairs",
                   CharacterLine(65, 600, "A") + CharacterLine(66, 650, "B") +
                       CharacterLine(200, 611, "Lslash") + CharacterLine(201, 556, "fi") +
                       "KPX A Lslash -5\nKPX Lslash A -6\nKPX A B -7\nKPX fi B -8\n",
                   {0x41, 255, 625, 650, {{0x41, 600}, {0x42, 650}}, {{0x41, 0x42, -7}}}});
  // The codes in these lines differ from the page's: quotedblbase comes with 185 and belongs at
  // 84h, quotesingle comes with 169 and belongs at 27h. Pairs must follow the names, so quoteright
  // kerns as 92h and not as the 39 of its line.
  cases.push_back(
      {"pairs stay on the characters they were written for",
       CharacterLine(32, 250, "space") + CharacterLine(39, 333, "quoteright") +
           CharacterLine(169, 180, "quotesingle") + CharacterLine(185, 444, "quotedblbase") +
           CharacterLine(-1, 722, "Yacute") + CharacterLine(96, 333, "quoteleft") +
           "KPX quotedblbase Yacute -52\nKPX quoteright space -37\nKPX quoteleft quoteleft -74\n",
       {0x20,
        255,
        (250 + 333 + 180 + 444 + 722 + 333) / 6,
        722,
        {{0x20, 250}, {0x27, 180}, {0x84, 444}, {0x91, 333}, {0x92, 333}, {0xA0, 250}, {0xDD, 722}},
        {{0x92, 0x20, -37}, {0x91, 0x91, -74}, {0x84, 0xDD, -52}}}});
  // The last width wins here, unlike with the 105-name table, where the first width that is not 0
  // holds. quotedbl has width 0 but still sets the first character to 22h, halves the average to
  // 320 and keeps its pair.
  cases.push_back({"a glyph counts once, with its last width; a width of 0 still makes it present",
                   CharacterLine(34, 0, "quotedbl") + CharacterLine(65, 600, "A") +
                       CharacterLine(65, 640, "A") + "KPX quotedbl A -3\n",
                   {0x22, 255, (0 + 640) / 2, 640, {{0x41, 640}}, {{0x22, 0x41, -3}}}});
  return cases;
}

TEST(CodePage1252, WidthsAndPairsAtTheCodesOfTheirNames) {
  for (const PageCase& c : PageCases()) {
    const Converted result =
        ConvertWith("EncodingScheme AdobeStandardEncoding\n" + c.afm, CodePage::kWindows1252);
    // A refusal leaves no bytes to parse, so the test must stop here before ReadPfm asks for
    // fields that are not there.
    ASSERT_EQ(result.outcome, Outcome::kDone) << c.name;
    const PfmFile pfm = ReadPfm(result.pfm);
    EXPECT_EQ(pfm.first, c.expected.first) << c.name;
    // The last character is 255 in every case, so it is compared with the number itself; the first
    // case does not fill in `expected.last`.
    EXPECT_EQ(pfm.last, 255) << c.name;
    EXPECT_EQ(pfm.average, c.expected.average) << c.name;
    EXPECT_EQ(pfm.maximum, c.expected.maximum) << c.name;
    EXPECT_EQ(pfm.widths, c.expected.widths) << c.name;
    EXPECT_EQ(pfm.pairs, c.expected.pairs) << c.name;
  }
}

constexpr char kHeader[] =
    "StartFontMetrics 4.1\n"
    "FontName Nimbus-Test\n"
    "FamilyName Nimbus Test\n"
    "Weight Bold\n"
    "ItalicAngle -12\n"
    "FontBBox -168 -218 1000 898\n"
    "UnderlinePosition -75\n"
    "UnderlineThickness 39\n"
    "CapHeight 662\n"
    "XHeight 450\n"
    "Ascender 683\n"
    "Descender -217\n";

TEST(CodePage1252, EveryOtherFieldIsAsWithoutIt) {
  const std::string afm = std::string(kHeader) + "EncodingScheme AdobeStandardEncoding\n" +
                          CharacterLine(32, 250, "space") + CharacterLine(65, 700, "A") +
                          CharacterLine(185, 444, "quotedblbase") + CharacterLine(-1, 500, "Euro") +
                          "KPX A space -10\n";
  const Converted table = ConvertWith(afm, CodePage::kAnsiTable);
  const Converted page = ConvertWith(afm, CodePage::kWindows1252);
  ASSERT_EQ(page.outcome, Outcome::kDone);
  // Both width tables start at 32 and one pair follows: only dfAvgWidth
  // (the table skips the unencoded Euro) and the widths differ.
  ASSERT_EQ(page.pfm.size(), table.pfm.size());
  const unsigned long extent = test::DoubleWord(page.pfm, 123);
  for (std::size_t at = 0; at < extent; ++at) {
    // Bytes 91 and 92 are the two halves of the average width, the one header field that may
    // differ; it is checked on its own below.
    if (at == 91 || at == 92) continue;
    EXPECT_EQ(page.pfm[at], table.pfm[at]) << "byte " << at;
  }
  // The unencoded Euro makes the difference: 1394 / 3 = 464 without it and 1894 / 4 = 473 with it.
  EXPECT_EQ(test::Word(table.pfm, 91), (250u + 700 + 444) / 3);
  EXPECT_EQ(test::Word(page.pfm, 91), (250u + 700 + 444 + 500) / 4);
  EXPECT_EQ(page.pfm.substr(test::DoubleWord(page.pfm, 131)),
            table.pfm.substr(test::DoubleWord(table.pfm, 131)));
}

// FontSpecific switches the page off, so the two results must be equal although Euro has a place
// in the page and a1 and a89 have none. Following names here would lose nearly all the font's
// glyphs.
TEST(CodePage1252, ASymbolFontKeepsItsOwnCodesByteForByte) {
  const std::string afm = std::string(kHeader) + "EncodingScheme FontSpecific\n" +
                          CharacterLine(32, 278, "space") + CharacterLine(33, 974, "a1") +
                          CharacterLine(128, 390, "a89") + CharacterLine(-1, 500, "Euro") +
                          CharacterLine(172, 788, "a1") + "KPX a1 space -5\n";
  const Converted table = ConvertWith(afm, CodePage::kAnsiTable);
  const Converted page = ConvertWith(afm, CodePage::kWindows1252);
  ASSERT_EQ(table.outcome, Outcome::kDone);
  // A plain comparison in EXPECT_TRUE keeps a failure from printing two binary files.
  EXPECT_TRUE(page.pfm == table.pfm);
}

TEST(CodePage1252, AFontWithNoGlyphOfThePageIsRefused) {
  const struct {
    std::string afm;
    Outcome without;  // what the 105-name table makes of it
    std::string reason;
  } cases[] = {
      {CharacterLine(65, 500, "a1") + CharacterLine(66, 500, "uni0411"),
       Outcome::kDone,
       "none of its glyphs is in code page 1252"},
      {"StartFontMetrics 4.1\nEndFontMetrics\n", Outcome::kRefused, "no character metrics line"},
  };
  // The first font has usable codes of its own, 65 and 66, so the table converts it; by name
  // neither glyph has a place in the page, and a file without characters must not be written. The
  // second has no C line, so both ways refuse it and the reason is the general one.
  for (const auto& c : cases) {
    EXPECT_EQ(ConvertWith(c.afm, CodePage::kAnsiTable).outcome, c.without) << c.afm;
    const Converted page = ConvertWith(c.afm, CodePage::kWindows1252);
    EXPECT_EQ(page.outcome, Outcome::kRefused) << c.afm;
    EXPECT_EQ(page.pfm, "") << c.afm;
    EXPECT_EQ(page.reason, c.reason) << c.afm;
  }
}

}  // namespace
}  // namespace fontconv
