/*
 * Feeds small AFM texts to the reader and checks the metrics, pairs and refusals that come out.
 * The first tests call ReadAfmMetrics through Read and look straight into a FontMetrics; the later
 * ones run ReadAfm or ConvertAfm and look at the bytes and messages written. Input travels in a
 * stream made from a string, and output goes to temporary files that are drained and closed before
 * they are compared. The allocation test also shares a counter at namespace scope with the
 * allocator it hands to the reader.
 */
#include "afm_reader.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "font_fixtures.h"

namespace fontconv {
namespace {

// Reads `afm` into `metrics`; expects no allocation failure.
void Read(const std::string& afm, FontMetrics& metrics) {
  // The stream belongs to this helper, which closes it before returning, so `metrics` is all that
  // outlives the call. A failed expectation does not stop the caller, whose own checks still run.
  std::FILE* stream = test::StreamOf(afm);
  EXPECT_EQ(ReadAfmMetrics(stream, metrics), Outcome::kDone);
  std::fclose(stream);
}

// Copies the pairs in the order ForEach visits them. That order is part of what the kerning tests
// check, so it must not be sorted here.
std::vector<KerningPair> Pairs(const FontMetrics& metrics) {
  std::vector<KerningPair> pairs;
  metrics.kerning_pairs.ForEach([&](const KerningPair& pair) { pairs.push_back(pair); });
  return pairs;
}

// Renders both lists as text such as "(65,86,-80)" and compares the strings, so order, duplicates
// and amounts must all match, and a failure shows both lists in full.
testing::AssertionResult PairsAre(const FontMetrics& metrics,
                                  const std::vector<KerningPair>& expected) {
  const auto pairs = Pairs(metrics);
  std::string got;
  for (const auto& p : pairs)
    got += "(" + std::to_string(p.first) + "," + std::to_string(p.second) + "," +
           std::to_string(p.amount) + ")";
  std::string want;
  for (const auto& p : expected)
    want += "(" + std::to_string(p.first) + "," + std::to_string(p.second) + "," +
            std::to_string(p.amount) + ")";
  if (got == want) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "pairs " << got << ", expected " << want;
}

// The keys that are absent matter as much as those present: no underline line is given, so -100
// and 50 must survive as start values, and the lower-case "weight" must not replace "Bold".
TEST(AfmHeaderKeys, FillTheirFieldsAndKeepStartValuesOtherwise) {
  FontMetrics m;
  Read(
      "StartFontMetrics 2.0\n"
      "FontName Times Roman\n"
      "FamilyName Nimbus Roman No9\n"
      "Weight Bold Extra\n"
      "EncodingScheme FontSpecific\n"
      "ItalicAngle -12.5\n"
      "FontBBox -168 -218 1000 898\n"
      "CapHeight 662.7\n"
      "XHeight 450\n"
      "Ascender 683\n"
      "Descender -217\n"
      "weight Light\n"  // keys compare case-sensitively
      "Comment FontName Other\n",
      m);
  // The words after FontName and FamilyName are joined without their spaces, while Weight keeps
  // just its first word: "Bold Extra" gives "Bold".
  EXPECT_STREQ(m.font_name.data(), "TimesRoman");
  EXPECT_STREQ(m.family_name.data(), "NimbusRomanNo9");
  EXPECT_STREQ(m.weight.data(), "Bold");
  EXPECT_STREQ(m.encoding_scheme.data(), "FontSpecific");
  EXPECT_FLOAT_EQ(m.italic_angle, -12.5f);
  EXPECT_EQ(m.font_bbox.llx, -168);
  EXPECT_EQ(m.font_bbox.lly, -218);
  EXPECT_EQ(m.font_bbox.urx, 1000);
  EXPECT_EQ(m.font_bbox.ury, 898);
  // The fraction is dropped, not rounded: 662.7 gives 662.
  EXPECT_EQ(m.cap_height, 662);
  EXPECT_EQ(m.x_height, 450);
  EXPECT_EQ(m.ascender, 683);
  EXPECT_EQ(m.descender, -217);
  EXPECT_EQ(m.underline_position, -100);
  EXPECT_EQ(m.underline_thickness, 50);
  EXPECT_EQ(m.character_count, 0);
}

// Most keys here come first with a good value and then with a missing or unreadable one, so a
// reader that reset the field on failure would be caught.
TEST(AfmHeaderKeys, MissingOrBadNumbersLeaveFieldsAsTheyWere) {
  FontMetrics m;
  Read(
      "FontName Times-Roman\nFontName\n"  // no word 2: the name stays
      "Weight Bold\nWeight\n"
      "CapHeight 700\nCapHeight abc\nCapHeight -\n"
      "UnderlinePosition 99999\n"  // beyond 16 bits: held at the limit
      "ItalicAngle x\n"
      "FontBBox 1 2\n"  // the words the line lacks are not taken from elsewhere
      "   \t  \n",      // a line of white space has no key
      m);
  EXPECT_STREQ(m.font_name.data(), "Times-Roman");
  EXPECT_STREQ(m.weight.data(), "Bold");
  EXPECT_EQ(m.cap_height, 700);
  EXPECT_EQ(m.underline_position, 32767);
  EXPECT_EQ(m.italic_angle, 0.0f);
  // The two numbers present are stored and the other two fields keep their start value of 0; a
  // short FontBBox line is not thrown away as a whole.
  EXPECT_EQ(m.font_bbox.llx, 1);
  EXPECT_EQ(m.font_bbox.lly, 2);
  EXPECT_EQ(m.font_bbox.urx, 0);
  EXPECT_EQ(m.font_bbox.ury, 0);
}

TEST(AfmLines, LineEndsBlankLinesAndLongLinesReadAsTheyShould) {
  const std::string body =
      "FontName Times-Roman\nC 65 ; WX 722 ; N A ;\n\nC 86 ; WX 722 ; N V ;\nKPX A V -80\n";
  // The same text is read with LF, CR and CR LF ends. Each form must give two characters and one
  // pair, so CR alone has to end a line, and the blank line must not stop the reading.
  std::string cr = body, crlf;
  for (auto& c : cr) c = c == '\n' ? '\r' : c;
  for (char c : body) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  for (const std::string& afm : {body, cr, crlf}) {
    FontMetrics m;
    Read(afm, m);
    EXPECT_STREQ(m.font_name.data(), "Times-Roman");
    EXPECT_EQ(m.character_count, 2);
    EXPECT_EQ(m.kerning_pairs.Count(), 1u);
  }
  // What lies beyond the 79th character is lost, not read as a line.
  FontMetrics m;
  // "Comment " is 8 characters and the dashes are 71, so the C line starts at the 80th character,
  // just past what is kept. Were the rest read as a new line, the count would be 1.
  Read("Comment " + std::string(71, '-') +
           "C 66 ; WX 500 ; N B ;\n"
           "FontName " +
           std::string(60, 'F') + " " + std::string(30, 'G') + "\n",
       m);
  EXPECT_EQ(m.character_count, 0);
  // "FontName " takes 9 characters, the F word 60 and the space 1, which makes 70. That leaves
  // room for 9 of the 30 G's before the 79th character, and the two words are then joined.
  EXPECT_EQ(std::string(m.font_name.data()), std::string(60, 'F') + std::string(79 - 70, 'G'));
}

// A glyph whose name is in the table goes to its ANSI code whatever code its line gives:
// quoteright comes with 39 and lands at 146, and Aacute comes with -1 and lands at 193.
TEST(AfmCharacterLines, TableGlyphsTakeTheirAnsiCodes) {
  FontMetrics m;
  Read(
      "C -1 ; WX 667 ; N Aacute ; B 0 0 0 0 ;\n"
      "C 32 ; WX 250 ; N space ; B 0 0 0 0 ;\n"
      "C 39 ; WX 222 ; N quoteright ; B 0 0 0 0 ;\n"
      "C -1 ; WX 180 ; N quotesingle ; B 0 0 0 0 ;\n"
      "C 65 ; WX 278.5 ; N A ; B 0 0 0 0 ;\n",
      m);
  EXPECT_EQ(m.widths[193], 667);
  EXPECT_EQ(m.glyph_names.Find("Aacute"), 193);
  EXPECT_EQ(m.widths[32], 250);
  // space fills both 32 and 160, yet its name is recorded at 32 and its width enters the count and
  // the sum once.
  EXPECT_EQ(m.widths[160], 250);
  EXPECT_EQ(m.glyph_names.Find("space"), 32);
  EXPECT_EQ(m.widths[146], 222);
  EXPECT_EQ(m.glyph_names.Find("quoteright"), 146);
  EXPECT_EQ(m.widths[39], 180);  // freed by quoteright, taken by quotesingle
  EXPECT_EQ(m.glyph_names.Find("quotesingle"), 39);
  EXPECT_EQ(m.widths[65], 278);
  EXPECT_EQ(m.first_character, 32);
  EXPECT_EQ(m.character_count, 5);
  EXPECT_EQ(m.width_sum, 667 + 250 + 222 + 180 + 278);
  EXPECT_EQ(m.maximum_width, 667);
}

// A code keeps the first width that is not 0, and later glyphs at that code still enter the count,
// the sum and the maximum. So "other" and "zero3" have no recorded name, but zero3's 620 is the
// maximum although widths[90] stays 610.
TEST(AfmCharacterLines, EarlierWidthsAndFirstRecordedCodesHold) {
  FontMetrics m;
  Read(
      "C 39 ; WX 300 ; N quotesingle_alt ; B 0 0 0 0 ;\n"
      "C 39 ; WX 222 ; N quoteright ; B 0 0 0 0 ;\n"  // table glyph: goes to 146
      "C 39 ; WX 500 ; N other ; B 0 0 0 0 ;\n"       // code 39 taken: counted only
      "C 32 ; WX 250 ; N space ; B 0 0 0 0 ;\n"
      "C -1 ; WX 260 ; N space ; B 0 0 0 0 ;\n"  // replaces the width at 160 only
      "C 90 ; WX 0 ; N zero1 ; B 0 0 0 0 ;\n"
      "C 90 ; WX 610 ; N zero2 ; B 0 0 0 0 ;\n"  // a width of 0 is no width
      "C 90 ; WX 620 ; N zero3 ; B 0 0 0 0 ;\n",
      m);
  EXPECT_EQ(m.widths[39], 300);
  EXPECT_EQ(m.glyph_names.Find("quotesingle_alt"), 39);
  EXPECT_FALSE(m.glyph_names.Find("other"));
  EXPECT_EQ(m.widths[32], 250);
  EXPECT_EQ(m.widths[160], 260);
  EXPECT_EQ(m.glyph_names.Find("space"), 32);
  EXPECT_EQ(m.widths[90], 610);
  EXPECT_EQ(m.glyph_names.Find("zero2"), 90);
  EXPECT_FALSE(m.glyph_names.Find("zero3"));
  EXPECT_EQ(m.character_count, 8);
  EXPECT_EQ(m.width_sum, 300 + 222 + 500 + 250 + 260 + 0 + 610 + 620);
  EXPECT_EQ(m.maximum_width, 620);
  EXPECT_EQ(m.first_character, 32);
}

// The lower code comes on the second line, so the first character has to move down from 65, and 0
// has to count as a real code rather than as "none yet".
TEST(AfmCharacterLines, FirstCharacterCanBeZero) {
  FontMetrics m;
  Read("C 65 ; WX 600 ; N A ;\nC 0 ; WX 100 ; N nul ;\n", m);
  EXPECT_EQ(m.first_character, 0);
  EXPECT_EQ(m.widths[0], 100);
}

// Each bad line follows one good line of width 600, so a count of 1 and a sum of 600 show that
// nothing of the bad line was taken, not even its width. The line with ";" as its width has enough
// words, so it is the number that fails and not the word count.
TEST(AfmCharacterLines, MalformedLinesAreIgnoredWhole) {
  const struct {
    const char* name;
    const char* line;
  } cases[] = {
      {"unencoded glyph outside the table", "C -1 ; WX 500 ; N Scaron ; B 0 0 0 0 ;"},
      {"code above 255 outside the table", "C 300 ; WX 500 ; N foo ; B 0 0 0 0 ;"},
      {"fewer than 8 words", "C 66 ; WX 500 ; N"},
      {"code does not parse", "C x ; WX 500 ; N foo ;"},
      {"width does not parse", "C 66 ; WX ; ; N foo ;"},
      {"huge code", "C 99999999999999999999 ; WX 500 ; N foo ;"},
  };
  for (const auto& c : cases) {
    FontMetrics m;
    // A good line first, so that a short line could only get a name from it.
    Read(std::string("C 65 ; WX 600 ; N A ; B 0 0 0 0 ;\n") + c.line + "\n", m);
    EXPECT_EQ(m.character_count, 1) << c.name;
    EXPECT_EQ(m.width_sum, 600) << c.name;
    EXPECT_EQ(m.glyph_names.Size(), 1u) << c.name;
    EXPECT_EQ(m.widths[66], 0) << c.name;
  }
}

// The limit of 255 applies to codes that are really used. eacute takes 233 from the table, so its
// own 400 does no harm, unlike the 300 of "foo" in the test above.
TEST(AfmCharacterLines, TableGlyphWithCodeAbove255StillTakesItsAnsiCode) {
  FontMetrics m;
  Read("C 400 ; WX 556 ; N eacute ;\n", m);
  EXPECT_EQ(m.widths[233], 556);
  EXPECT_EQ(m.character_count, 1);
}

TEST(AfmCharacterLines, WidthsBeyondSixteenBitsAreHeldAtTheLimit) {
  FontMetrics m;
  Read("C 65 ; WX 70000 ; N A ;\nC 66 ; WX -70000 ; N B ;\n", m);
  EXPECT_EQ(m.widths[65], 32767);
  EXPECT_EQ(m.widths[66], -32768);
  // The sum adds the held values, 32767 and -32768, which gives -1; adding the widths as written
  // would give 0.
  EXPECT_EQ(m.width_sum, -1);
}

constexpr char kCharactersAV[] =
    "C 65 ; WX 722 ; N A ; B 0 0 0 0 ;\n"
    "C 86 ; WX 722 ; N V ; B 0 0 0 0 ;\n"
    "C 84 ; WX 611 ; N T ; B 0 0 0 0 ;\n";

// The first KPX line precedes the glyph lines and is lost. Of the later ones just the first
// counts: Y was never read, two lines are short, and "x" is no amount. Equal pairs are not merged,
// so an early pair taken by mistake would show as a second entry.
TEST(AfmKerning, PairsNeedGlyphsReadBefore) {
  FontMetrics m;
  Read(std::string("KPX A V -80\n") + kCharactersAV +
           "KPX A V -80\nKPX A Y -50\nKPX A\nKPX A V\nKPX A V x\n",
       m);
  EXPECT_TRUE(PairsAre(m, {{65, 86, -80}}));
  EXPECT_EQ(m.kerning_pairs.Count(), 1u);
}

// With A, T and V at 65, 84 and 86, the pairs ending in A come first, by first code, then the one
// ending in T, then A V. The later A V (-70) stands before the earlier (-80). The quoteright pair
// names an unread glyph and is dropped, which leaves five.
TEST(AfmKerning, PairsAreOrderedBySecondCodeThenFirstAndEqualPairsGoInFront) {
  FontMetrics m;
  Read(std::string(kCharactersAV) +
           "KPX A V -80\n"
           "KPX V A -40\n"
           "KPX T A -50\n"
           "KPX A T -20\n"
           "KPX A V -70\n"
           "KPX quoteright A -10\n",
       m);
  EXPECT_FALSE(m.glyph_names.Find("quoteright"));
  EXPECT_TRUE(
      PairsAre(m, {{84, 65, -50}, {86, 65, -40}, {65, 84, -20}, {65, 86, -70}, {65, 86, -80}}));
  EXPECT_EQ(m.kerning_pairs.Count(), 5u);
}

// The pair must use 146, where quoteright was recorded, and not the 39 of its line; for space it
// must use 32, not the second code 160.
TEST(AfmKerning, PairsUseTheRecordedCodes) {
  FontMetrics m;
  Read("C 32 ; WX 250 ; N space ;\nC 39 ; WX 222 ; N quoteright ;\nKPX quoteright space -37\n", m);
  EXPECT_TRUE(PairsAre(m, {{146, 32, -37}}));
}

// An allocator that fails after a given number of allocations.
int allocations_left = 0;
// The lambda captures nothing and counts in the variable above, so every call starts the count
// again and one such allocator can be in use at a time.
NodeAllocator FailingAfter(int allocations) {
  allocations_left = allocations;
  NodeAllocator allocator;
  allocator.allocate = [](std::size_t size) -> void* {
    // With 2 allowed, the calls see 2 and 1 and succeed, then 0 and fail. The counter goes on
    // falling, so later calls fail as well.
    if (allocations_left-- <= 0) return nullptr;
    return std::malloc(size);
  };
  return allocator;
}

// Each round fails at a different one of the six allocations, so every point where memory can run
// out is passed once. Neither the output nor the error stream may then hold a byte.
TEST(ReadAfm, AllocationFailureWritesNothing) {
  const std::string afm = std::string(kCharactersAV) + "KPX A V -80\n";
  // Table of glyph names, three entries, pair table, one pair: 6 allocations.
  for (int allowed = 0; allowed < 6; ++allowed) {
    std::FILE* in = test::StreamOf(afm);
    std::FILE* out = std::tmpfile();
    std::FILE* errors = std::tmpfile();
    EXPECT_EQ(ReadAfm(in, out, errors, FailingAfter(allowed)), Outcome::kOutOfMemory) << allowed;
    std::fclose(in);
    EXPECT_EQ(test::DrainAndClose(out), "") << allowed;
    EXPECT_EQ(test::DrainAndClose(errors), "") << allowed;
  }
  std::FILE* in = test::StreamOf(afm);
  std::FILE* out = std::tmpfile();
  // Six allowed allocations must be enough. This ties the loop's bound to the real count: if the
  // reader came to need a seventh, this line would fail.
  EXPECT_EQ(ReadAfm(in, out, stderr, FailingAfter(6)), Outcome::kDone);
  std::fclose(in);
  std::fclose(out);
}

// All the names stand for code 70, so all 50,000 pairs are the same pair (70, 70, -1). None may be
// merged, and a name lookup or pair insertion that walked a whole list each time would make this
// test very slow.
TEST(ReadAfm, ManyGlyphNamesAndPairsReadQuickly) {
  // Zero widths let every line record a new name at the same code.
  std::string afm;
  for (int i = 0; i < 50000; ++i) afm += "C 70 ; WX 0 ; N g" + std::to_string(i) + " ;\n";
  for (int i = 0; i < 50000; ++i)
    afm += "KPX g" + std::to_string(i) + " g" + std::to_string(49999 - i) + " -1\n";
  FontMetrics m;
  Read(afm, m);
  EXPECT_EQ(m.glyph_names.Size(), 50000u);
  EXPECT_EQ(m.kerning_pairs.Count(), 50000u);
}

TEST(ReadAfm, BinaryGarbageEndsInOrder) {
  // The fixed seed gives the same garbage on every run, so a failing round can be repeated.
  std::mt19937 random(8);
  for (int round = 0; round < 20; ++round) {
    std::string garbage(20000, '\0');
    for (auto& c : garbage) c = static_cast<char>(random());
    // Some lines that look like keys, with garbage words.
    if (round % 2)
      garbage += "\nC \xff\xfe ; WX 9e99 ; N \x01\x02 ;\nKPX \x80 \x81 -\nFontBBox - + . e\n";
    std::FILE* in = test::StreamOf(garbage);
    std::FILE* out = std::tmpfile();
    std::FILE* errors = std::tmpfile();
    const Outcome outcome = ReadAfm(in, out, errors);
    std::fclose(in);
    const std::string written = test::DrainAndClose(out);
    const std::string message = test::DrainAndClose(errors);
    // Either end is allowed, but not a mixture: a refusal writes no output and exactly one
    // message, and a success writes a file whose size field, at offset 2, equals its length.
    if (outcome == Outcome::kRefused) {
      EXPECT_EQ(written, "");
      EXPECT_EQ(message, "ERROR - INVALID AFM FORMAT\n");
    } else {
      EXPECT_EQ(outcome, Outcome::kDone);
      EXPECT_EQ(test::DoubleWord(written, 2), written.size());
    }
  }
}

struct Refusal {
  Outcome outcome;
  std::string reason;
  std::string pfm;
};

// Takes over `in` and closes it, so callers pass a stream straight in and must not use it
// afterwards. The reason comes back as text instead of going to an error stream.
Refusal ConvertQuietly(std::FILE* in) {
  std::FILE* out = std::tmpfile();
  Refusal result;
  result.outcome = ConvertAfm(in, out, {}, CodePage::kAnsiTable, &result.reason);
  std::fclose(in);
  result.pfm = test::DrainAndClose(out);
  return result;
}

TEST(ReadAfm, ARefusalSaysWhyAndWhere) {
  // One character over the limit, so the refusal is tested at its edge; the accepted length is
  // tested further down.
  const std::string long_line(kLongestAfmLine + 1, 'x');
  std::string no_keyword;
  while (no_keyword.size() <= kAfmKeywordWindow) no_keyword += "Foo 1 2 3\n";
  const struct {
    std::string afm;
    std::string reason;
  } cases[] = {
      {"", "no character metrics line"},
      {"StartFontMetrics 4.1\nKPX A V -80\nEndFontMetrics\n", "no character metrics line"},
      {"C 65 ; WX 500\n",
       "line 1: the character metrics line has 5 words, fewer than 8; no character metrics line "
       "could be used"},
      // CR LF is one line end, CR alone another; blank lines count.
      {"Comment\r\n\r\nC x ; WX 500 ; N A ;\rC 66 ; WX 1 ; N\n",
       "line 3: the code \"x\" is not a number; no character metrics line could be used"},
      {"C 65 ; WX w ; N A ;\n",
       "line 1: the width \"w\" is not a number; no character metrics line could be used"},
      {"C -1 ; WX 500 ; N Lslash ;\n",
       "line 1: \"Lslash\" has code -1 and no Windows ANSI code; no character metrics line could "
       "be used"},
      {"C 300 ; WX 500 ; N foo ;\n",
       "line 1: the code 300 of \"foo\" is above 255; no character metrics line could be used"},
      {"StartFontMetrics 4.1\n\n" + long_line + "\nC 65 ; WX 500 ; N A ;\n",
       "line 3: longer than 4,096 characters"},
      {no_keyword + "C 65 ; WX 500 ; N A ;\n", "no AFM keyword in the first 1,048,576 bytes"},
      {std::string(kAfmKeywordWindow + 10, '\n') + "C 65 ; WX 500 ; N A ;\n",
       "no AFM keyword in the first 1,048,576 bytes"},
      {"StartFontMetrics 4.1\r\nComment\r\n" + no_keyword + "C 65 ; WX 500 ; N A ;\n",
       "no AFM keyword in the 1,048,576 bytes after line 2"},
  };
  for (const auto& c : cases) {
    const Refusal result = ConvertQuietly(test::StreamOf(c.afm));
    EXPECT_EQ(result.outcome, Outcome::kRefused) << c.reason;
    EXPECT_EQ(result.reason, c.reason);
    EXPECT_EQ(result.pfm, "") << c.reason;
  }
}

TEST(ReadAfm, LinesUpToTheLimitAndKeywordsLateInEachMegabyteStillRead) {
  // Keywords nearly a megabyte apart, the file three times as long.
  std::string late;
  // Each Comment comes 100 bytes before the window would run out and starts it anew, so a file
  // about three windows long is still read to its C line.
  for (int i = 0; i < 3; ++i) late += std::string(kAfmKeywordWindow - 100, '\n') + "Comment\n";
  const struct {
    const char* name;
    std::string afm;
  } cases[] = {
      {"a line of the longest length",
       "Comment " + std::string(kLongestAfmLine - 8, 'x') + "\nC 65 ; WX 500 ; N A ;\n"},
      {"keywords late in each megabyte", late + "C 65 ; WX 500 ; N A ;\n"},
  };
  for (const auto& c : cases) {
    const Refusal result = ConvertQuietly(test::StreamOf(c.afm));
    EXPECT_EQ(result.outcome, Outcome::kDone) << c.name << ": " << result.reason;
    // The word at offset 91 is the average width. With one glyph it equals that glyph's width,
    // which shows that the last line was reached.
    EXPECT_EQ(test::Word(result.pfm, 91), 500u) << c.name;
  }
}

TEST(ReadAfm, AnEndlessInputEndsAtOnceInBothForms) {
  std::FILE* zeros = std::fopen("/dev/zero", "rb");
  if (zeros == nullptr) GTEST_SKIP() << "no /dev/zero";
  // The stream has no end and no line end, so the reader must stop by the line limit; waiting for
  // either would hang the test.
  const Refusal quiet = ConvertQuietly(zeros);
  EXPECT_EQ(quiet.outcome, Outcome::kRefused);
  EXPECT_EQ(quiet.reason, "line 1: longer than 4,096 characters");

  // The dialogue's conversion: its message, and nothing written. Random
  // bytes give a keyword line now and then, but not in every megabyte.
  for (const char* endless : {"/dev/zero", "/dev/urandom"}) {
    std::FILE* in = std::fopen(endless, "rb");
    std::FILE* out = std::tmpfile();
    std::FILE* errors = std::tmpfile();
    EXPECT_EQ(ReadAfm(in, out, errors), Outcome::kRefused) << endless;
    std::fclose(in);
    EXPECT_EQ(test::DrainAndClose(out), "") << endless;
    EXPECT_EQ(test::DrainAndClose(errors), "ERROR - INVALID AFM FORMAT\n") << endless;
  }
}

}  // namespace
}  // namespace fontconv
