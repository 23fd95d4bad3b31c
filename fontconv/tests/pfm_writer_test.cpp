/*
 * Feeds AFM text to ReadAfm and checks the PFM bytes that come out at fixed offsets. Convert runs
 * the text through temporary streams and hands back the outcome, the output and the messages
 * together. The layout test pins a full font, and the later ones use short fragments that vary one
 * thing, since the reader also takes metrics without a header or closing line. The write failure
 * test calls ReadAfm itself because it needs an output stream that fails. No state passes from one
 * test to the next.
 */
#include "pfm_writer.h"

#include <gtest/gtest.h>

#include <string>

#include "afm_reader.h"
#include "font_fixtures.h"
#include "notices.h"

namespace fontconv {
namespace {

using test::DoubleWord;
using test::SignedWord;
using test::Word;

struct Converted {
  Outcome outcome;
  // Raw bytes, zeros included, so tests compare it by length or build the expected string with an
  // explicit count.
  std::string pfm;
  std::string errors;
};

Converted Convert(const std::string& afm) {
  std::FILE* in = test::StreamOf(afm);
  std::FILE* out = std::tmpfile();
  std::FILE* errors = std::tmpfile();
  Converted result;
  result.outcome = ReadAfm(in, out, errors);
  // ReadAfm leaves its streams open, so the caller closes the input here and the other two are
  // closed once their contents are read.
  std::fclose(in);
  result.pfm = test::DrainAndClose(out);
  result.errors = test::DrainAndClose(errors);
  return result;
}

// Stops after the character metrics so that a test can append either the closing line or kerning
// pairs. Aacute has code -1 on purpose: it can only reach the width table through its name.
constexpr char kTimesHeader[] =
    "StartFontMetrics 2.0\r\n"
    "FontName Times-Roman\r\n"
    "FamilyName Times\r\n"
    "Weight Roman\r\n"
    "ItalicAngle 0\r\n"
    "FontBBox -168 -218 1000 898\r\n"
    "UnderlinePosition -100\r\n"
    "UnderlineThickness 50\r\n"
    "EncodingScheme AdobeStandardEncoding\r\n"
    "CapHeight 662\r\n"
    "XHeight 450\r\n"
    "Ascender 683\r\n"
    "Descender -217\r\n"
    "StartCharMetrics 4\r\n"
    "C 32 ; WX 250 ; N space ; B 0 0 0 0 ;\r\n"
    "C 65 ; WX 722 ; N A ; B 15 0 706 674 ;\r\n"
    "C 86 ; WX 722 ; N V ; B 16 -11 697 662 ;\r\n"
    "C -1 ; WX 722 ; N Aacute ; B 15 0 706 890 ;\r\n"
    "EndCharMetrics\r\n";

TEST(WritePfm, TimesRomanLayout) {
  const auto result = Convert(std::string(kTimesHeader) + "EndFontMetrics\r\n");
  ASSERT_EQ(result.outcome, Outcome::kDone);
  const std::string& pfm = result.pfm;
  // 228 bytes come before the widths and codes 32 to 255 take 224 words: 228 + 448 = 676. It is an
  // ASSERT because the substr calls below throw on a shorter output.
  ASSERT_EQ(pfm.size(), 676u);
  EXPECT_EQ(Word(pfm, 0), 0x0100u);
  EXPECT_EQ(DoubleWord(pfm, 2), 676u);
  const auto copyright = CopyrightField();
  EXPECT_EQ(pfm.substr(6, 60), std::string(copyright.begin(), copyright.end()));
  EXPECT_EQ(DoubleWord(pfm, 101), 199u);  // dfDevice
  EXPECT_EQ(DoubleWord(pfm, 105), 210u);  // dfFace
  EXPECT_EQ(DoubleWord(pfm, 139), 216u);  // dfDriverInfo
  EXPECT_EQ(DoubleWord(pfm, 123), 228u);  // dfExtentTable
  EXPECT_EQ(DoubleWord(pfm, 131), 0u);    // dfPairKernTable
  // The count of 11 takes in the terminating zero. The strings lie end to end, so each length
  // fixes the next offset: 199 + 11 = 210, + 6 = 216, + 12 = 228.
  EXPECT_EQ(pfm.substr(199, 11), std::string("PostScript", 11));
  EXPECT_EQ(pfm.substr(210, 6), std::string("Times", 6));
  EXPECT_EQ(pfm.substr(216, 12), std::string("Times-Roman", 12));
  EXPECT_EQ(Word(pfm, 228), 250u);  // code 32
  EXPECT_EQ(Word(pfm, 228 + 2 * (65 - 32)), 722u);
  // A code without a glyph has width 0. Code 160 repeats the width of space, and 193 gets the
  // width of Aacute, although its line says -1.
  EXPECT_EQ(Word(pfm, 228 + 2 * (66 - 32)), 0u);
  EXPECT_EQ(Word(pfm, 228 + 2 * (160 - 32)), 250u);
  EXPECT_EQ(Word(pfm, 228 + 2 * (193 - 32)), 722u);

  // Several values are derived from the header: 1116 at 88 is 898 + 218, the height of the
  // bounding box, and 604 at 91 is the mean of the four character lines, (250 + 3 * 722) / 4, so
  // Aacute counts but the copied width at 160 does not.
  const struct {
    std::size_t offset;
    int width;  // 1 byte or 2
    int value;
  } fields[] = {
      {66, 2, 0x81},
      {68, 2, 10},
      {70, 2, 300},
      {72, 2, 300},
      {74, 2, 898},
      {76, 2, 0},
      {78, 2, 0},
      {80, 1, 0},
      {81, 1, 0},
      {82, 1, 0},
      {83, 2, 400},
      {85, 1, 0},
      {86, 2, 0},
      {88, 2, 1116},
      {90, 1, 0x11},
      {91, 2, 604},
      {93, 2, 722},
      {95, 1, 32},
      {96, 1, 255},
      {97, 1, 117},
      {98, 1, 0},
      {99, 2, 0},
      {109, 2, 0},
      {113, 2, 0},
      {117, 2, 30},
      {119, 2, 147},
      {127, 2, 0},
      {135, 2, 0},
      {143, 2, 0},
      // extended text metrics
      {147, 2, 52},
      {149, 2, 240},
      {151, 2, 0},
      {153, 2, 1000},
      {155, 2, 3},
      {157, 2, 1000},
      {159, 2, 1000},
      {161, 2, 662},
      {163, 2, 450},
      {165, 2, 683},
      {167, 2, 217},
      {169, 2, 0},
      {171, 2, -500},
      {173, 2, 250},
      {175, 2, 500},
      {177, 2, 500},
      {179, 2, 100},
      {181, 2, 50},
      {183, 2, 50},
      {185, 2, 100},
      {187, 2, 25},
      {189, 2, 25},
      {191, 2, 306},
      {193, 2, 50},
      {195, 2, 0},
      {197, 2, 0},
  };
  for (const auto& f : fields) {
    // Single bytes go through unsigned char, or 255 at offset 96 would read as -1 where char is
    // signed. Words are read as signed for the sake of -500 at 171.
    const int value =
        f.width == 1 ? static_cast<unsigned char>(pfm[f.offset]) : SignedWord(pfm, f.offset);
    EXPECT_EQ(value, f.value) << "at offset " << f.offset;
  }
}

TEST(WritePfm, KerningTableFollowsTheWidths) {
  const auto result =
      Convert(std::string(kTimesHeader) +
              "StartKernPairs 3\nKPX A V -80\nKPX V A -40\nKPX space A -55\nEndKernPairs\n");
  ASSERT_EQ(result.outcome, Outcome::kDone);
  const std::string& pfm = result.pfm;
  // The table adds a count word and four bytes for each pair: 676 + 2 + 3 * 4 = 690.
  ASSERT_EQ(pfm.size(), 690u);
  EXPECT_EQ(DoubleWord(pfm, 2), 690u);
  EXPECT_EQ(DoubleWord(pfm, 131), 676u);
  EXPECT_EQ(Word(pfm, 195), 3u);  // etmKernPairs
  EXPECT_EQ(Word(pfm, 676), 3u);
  // (32, 65), (86, 65), (65, 86)
  const std::string expected =
      std::string("\x20\x41") + "\xC9\xFF" + "\x56\x41" + "\xD8\xFF" + "\x41\x56" + "\xB0\xFF";
  // Pairs are sorted by second code, then by first, not kept in input order. Each holds the first
  // code, the second code and the amount with its low byte first, so -55 is C9 FF.
  EXPECT_EQ(pfm.substr(678), expected);
}

TEST(WritePfm, SlantAndItalicFromTheAngle) {
  const struct {
    const char* angle;
    int slant;
  } cases[] = {{"-12", -120},
               {"-12.2", -121},
               {"0", 0},
               {"0.09", 0},
               {"-0.099", 0},
               {"0.1", 1},
               {"15.5", 155},
               {"9e9", 32767}};
  for (const auto& c : cases) {
    const auto result =
        Convert(std::string("ItalicAngle ") + c.angle + "\nC 65 ; WX 600 ; N A ;\n");
    EXPECT_EQ(SignedWord(result.pfm, 169), c.slant) << c.angle;
    EXPECT_EQ(result.pfm.at(80), c.slant != 0 ? 1 : 0) << c.angle;
  }
}

// Of these weights only the exact spelling Bold gives 700. The default character stays 117 here
// with 65 as first character, as it does in the layout test with 32, so it does not move with the
// start of the table.
TEST(WritePfm, WeightAndEncodingCompareExactly) {
  const struct {
    const char* lines;
    int weight;
    int pitch_and_family;
    int default_char;
  } cases[] = {
      {"Weight Bold\n", 700, 0x11, 117},
      {"Weight Demibold\n", 400, 0x11, 117},
      {"Weight Black\n", 400, 0x11, 117},
      {"Weight bold\n", 400, 0x11, 117},
      {"EncodingScheme FontSpecific\n", 400, 0x51, 0},
      {"EncodingScheme fontspecific\n", 400, 0x11, 117},
  };
  for (const auto& c : cases) {
    const auto pfm = Convert(std::string(c.lines) + "C 65 ; WX 600 ; N A ;\n").pfm;
    EXPECT_EQ(Word(pfm, 83), static_cast<unsigned>(c.weight)) << c.lines;
    EXPECT_EQ(static_cast<unsigned char>(pfm.at(90)), c.pitch_and_family) << c.lines;
    EXPECT_EQ(static_cast<unsigned char>(pfm.at(97)), c.default_char) << c.lines;
  }
}

// Offsets are the magnitude of the underline position, whatever its sign, and halves are cut
// toward zero: 75 gives 37. The strikeout offset is (CapHeight - width) / 2, as in (700 - 39) / 2
// = 330, and goes negative when CapHeight is 0 or missing. Without their lines, position and
// thickness fall back to 100 and 50, but the descent to 0.
TEST(WritePfm, UnderlineAndDescender) {
  const struct {
    const char* lines;
    int offset, width, upper_offset, lower_offset, half_width, strike_out, descent;
  } cases[] = {
      {"CapHeight 662\n", 100, 50, 50, 100, 25, 306, 0},
      {"UnderlinePosition -75\nUnderlineThickness 39\nCapHeight 700\n", 75, 39, 37, 75, 19, 330, 0},
      {"UnderlinePosition 75\nDescender -210\n", 75, 50, 37, 75, 25, -25, 210},
      {"UnderlineThickness 51\nCapHeight 0\n", 100, 51, 50, 100, 25, -25, 0},
  };
  for (const auto& c : cases) {
    const auto pfm = Convert(std::string(c.lines) + "C 65 ; WX 600 ; N A ;\n").pfm;
    EXPECT_EQ(SignedWord(pfm, 179), c.offset) << c.lines;
    EXPECT_EQ(SignedWord(pfm, 181), c.width) << c.lines;
    EXPECT_EQ(SignedWord(pfm, 183), c.upper_offset) << c.lines;
    EXPECT_EQ(SignedWord(pfm, 185), c.lower_offset) << c.lines;
    EXPECT_EQ(SignedWord(pfm, 187), c.half_width) << c.lines;
    EXPECT_EQ(SignedWord(pfm, 189), c.half_width) << c.lines;
    EXPECT_EQ(SignedWord(pfm, 191), c.strike_out) << c.lines;
    EXPECT_EQ(SignedWord(pfm, 193), c.width) << c.lines;
    EXPECT_EQ(SignedWord(pfm, 167), c.descent) << c.lines;
  }
}

// An empty name still keeps its terminating zero, so face, driver name and widths start at 210,
// 211 and 212. The widths run from 65 to 255, which is 191 words.
TEST(WritePfm, EmptyNamesTakeOneByteEach) {
  const auto pfm = Convert("C 65 ; WX 600 ; N A ;\n").pfm;
  EXPECT_EQ(DoubleWord(pfm, 105), 210u);
  EXPECT_EQ(pfm.at(210), '\0');
  EXPECT_EQ(DoubleWord(pfm, 139), 211u);
  EXPECT_EQ(pfm.at(211), '\0');
  EXPECT_EQ(DoubleWord(pfm, 123), 212u);
  EXPECT_EQ(pfm.size(), 212u + 2 * (256 - 65));

  // A FamilyName line without a value counts as an empty name and must not swallow the line after
  // it.
  const auto named = Convert("FamilyName\nFontName Solo\nC 65 ; WX 600 ; N A ;\n").pfm;
  EXPECT_EQ(DoubleWord(named, 139), 211u);
  EXPECT_EQ(named.substr(211, 5), std::string("Solo", 5));
}

TEST(WritePfm, FirstCharacterZeroGivesAFullWidthTable) {
  const auto pfm = Convert("C 0 ; WX 100 ; N nul ;\nC 255 ; WX 900 ; N last ;\n").pfm;
  EXPECT_EQ(pfm.at(95), 0);
  EXPECT_EQ(pfm.size(), 212u + 512);
  EXPECT_EQ(Word(pfm, 212), 100u);
  // Code 255 is the last of 256 words, at 2 * 255 = 510. The average below is taken over the two
  // character lines, not over all slots.
  EXPECT_EQ(Word(pfm, 212 + 510), 900u);
  EXPECT_EQ(Word(pfm, 91), 500u);  // average width
}

// A glyph counts only if it lands in the table: the last input has a character line, but neither
// its code nor its name gives it a place.
TEST(WritePfm, NoCharacterLineIsRefusedWithNothingWritten) {
  for (const char* afm : {"",
                          "StartFontMetrics 2.0\nFontName X\nKPX A V -80\nEndFontMetrics\n",
                          "C -1 ; WX 500 ; N notintable ;\n"}) {
    const auto result = Convert(afm);
    EXPECT_EQ(result.outcome, Outcome::kRefused) << afm;
    EXPECT_EQ(result.pfm, "") << afm;
    EXPECT_EQ(result.errors, "ERROR - INVALID AFM FORMAT\n") << afm;
  }
}

TEST(WritePfm, PairCountIsHeldToOneWord) {
  // 66000 pairs of two glyphs: more than the word of the count can hold.
  std::string afm = "C 65 ; WX 600 ; N A ;\nC 66 ; WX 600 ; N B ;\n";
  // Just two different pairs, each repeated 33000 times, so the test also relies on repeats being
  // kept rather than merged.
  for (int i = 0; i < 66000; ++i) afm += i % 2 ? "KPX A B -1\n" : "KPX B A -2\n";
  const auto result = Convert(afm);
  ASSERT_EQ(result.outcome, Outcome::kDone);
  const std::string& pfm = result.pfm;
  const unsigned long table = DoubleWord(pfm, 131);
  EXPECT_EQ(Word(pfm, 195), 65535u);
  EXPECT_EQ(Word(pfm, table), 65535u);
  EXPECT_EQ(pfm.size(), table + 2 + 4 * 65535);
  EXPECT_EQ(DoubleWord(pfm, 2), pfm.size());  // the whole doubleword, beyond 64 KB
  // All 33000 pairs with second code A (65) come first.
  EXPECT_EQ(pfm.substr(table + 2 + 4 * 32999, 4), "\x42\x41\xFE\xFF");
  // The cut to 65535 comes after the sort. Had the first 65535 input lines been kept, only 32768
  // pairs with second code A would remain and the entry checked before this one would already be
  // an A B pair.
  EXPECT_EQ(pfm.substr(table + 2 + 4 * 33000, 4), "\x41\x42\xFF\xFF");
}

// The output is only 594 bytes, which normally fits in the stdio buffer, so the device's error
// shows up only on a flush. ReadAfm has to notice it before returning, as the stream is closed
// only afterwards.
TEST(WritePfm, WriteErrorIsReported) {
  std::FILE* full = std::fopen("/dev/full", "wb");
  if (full == nullptr) GTEST_SKIP() << "no /dev/full";
  std::FILE* in = test::StreamOf("C 65 ; WX 600 ; N A ;\n");
  std::FILE* errors = std::tmpfile();
  EXPECT_EQ(ReadAfm(in, full, errors), Outcome::kWriteFailed);
  std::fclose(in);
  std::fclose(full);
  EXPECT_EQ(test::DrainAndClose(errors), "ERROR - CANNOT WRITE OUTPUT FILE\n");
}

}  // namespace
}  // namespace fontconv
