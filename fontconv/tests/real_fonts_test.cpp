#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "afm_reader.h"
#include "font_fixtures.h"
#include "outline_converter.h"
#include "resource_fork.h"
#include "script_fixture.h"
#include "suite_test/program_run.h"
#include "suite_test/temp_folder.h"
#include "suite_test/whole_file.h"

namespace fontconv {
namespace {

namespace fs = std::filesystem;

// The fonts of the URW base 35 package, or a skip when it is not installed.
std::vector<fs::path> FontFiles(const char* extension) {
  std::vector<fs::path> files;
  // With an error code the iterator's constructor does not throw on a folder it cannot open; the
  // list stays empty, which the callers assert against.
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(URW_FONT_DIR, error)) {
    if (entry.path().extension() == extension) files.push_back(entry.path());
  }
  return files;
}

// GTEST_SKIP returns from the function it stands in, so this has to be expanded in the test body
// itself, not in a helper.
#define REQUIRE_URW_FONTS() \
  if (!fs::is_directory(URW_FONT_DIR)) GTEST_SKIP() << URW_FONT_DIR " is absent"

// The outcome comes back beside the bytes, since a failed conversion may also leave some output.
std::string ConvertAfm(const std::string& path, Outcome& outcome) {
  std::FILE* in = std::fopen(path.c_str(), "rb");
  std::FILE* out = std::tmpfile();
  outcome = ReadAfm(in, out, stderr);
  std::fclose(in);
  return test::DrainAndClose(out);
}

TEST(RealFonts, NimbusRomanMetrics) {
  REQUIRE_URW_FONTS();
  Outcome outcome;
  const std::string pfm = ConvertAfm(URW_FONT_DIR "/NimbusRoman-Regular.afm", outcome);
  ASSERT_EQ(outcome, Outcome::kDone);
  EXPECT_EQ(test::DoubleWord(pfm, 2), pfm.size());
  EXPECT_EQ(test::DoubleWord(pfm, 105), 210u);
  // The explicit length takes in the closing NUL: 11 letters and the NUL fill 210 to 221, so the
  // next string starts at 222. Its 20 bytes end at 242, where the widths begin.
  EXPECT_EQ(pfm.substr(210, 12), std::string("NimbusRoman", 12));  // "Nimbus Roman" run together
  EXPECT_EQ(test::DoubleWord(pfm, 139), 222u);
  EXPECT_EQ(pfm.substr(222, 20), std::string("NimbusRoman-Regular", 20));
  EXPECT_EQ(test::DoubleWord(pfm, 123), 242u);
  EXPECT_EQ(pfm.at(95), 32);
  EXPECT_EQ(test::Word(pfm, 83), 400u);
  EXPECT_EQ(test::SignedWord(pfm, 179), 107);  // UnderlinePosition -107
  EXPECT_EQ(test::SignedWord(pfm, 161), 662);  // CapHeight
  EXPECT_EQ(test::SignedWord(pfm, 74), 1053);  // FontBBox ury
  // Widths are 16-bit words from the first code, 32, on: code 65 is read at 242 + 2 * 33 = 308.
  const auto width = [&](int code) { return test::Word(pfm, 242 + 2 * (code - 32)); };
  EXPECT_EQ(width(32), 250u);
  EXPECT_EQ(width(160), 250u);
  EXPECT_EQ(width(65), 722u);
  EXPECT_EQ(width(146), 333u);  // quoteright, AFM code 39
  EXPECT_EQ(width(39), 180u);   // quotesingle, AFM code 169
  EXPECT_EQ(width(193), 722u);  // Aacute, unencoded in the AFM file
  const unsigned long table = test::DoubleWord(pfm, 131);
  // Codes 32 to 255 are 224 words, 448 bytes, so the kerning table starts at 690. The reads below
  // build on this offset, hence the assertion.
  ASSERT_EQ(table, 242u + 448);
  const unsigned pairs = test::Word(pfm, table);
  EXPECT_EQ(test::Word(pfm, 195), pairs);
  // A two-byte count and four bytes for each pair must reach exactly to the end of the file.
  EXPECT_EQ(pfm.size(), table + 2 + 4 * pairs);
  // The kern amount is little-endian: 80 FF is 0xFF80, which is -128 as a signed word.
  EXPECT_NE(pfm.substr(table + 2).find("\x41\x56\x80\xFF"), std::string::npos);  // KPX A V -128
  // Pairs ascend by second code, then first.
  for (unsigned i = 1; i < pairs; ++i) {
    const std::size_t at = table + 2 + 4 * i;
    // The second code is the high byte of the key, so A V (0x41, 0x56) gives 0x5641. The casts
    // keep codes above 127 from being sign-extended.
    const unsigned key =
        static_cast<unsigned char>(pfm[at + 1]) << 8 | static_cast<unsigned char>(pfm[at]);
    const unsigned before =
        static_cast<unsigned char>(pfm[at - 3]) << 8 | static_cast<unsigned char>(pfm[at - 4]);
    ASSERT_LE(before, key) << i;
  }
}

TEST(RealFonts, EveryAfmFileGivesAConsistentPfm) {
  REQUIRE_URW_FONTS();
  const auto files = FontFiles(".afm");
  ASSERT_FALSE(files.empty());
  for (const auto& path : files) {
    Outcome outcome;
    const std::string pfm = ConvertAfm(path.string(), outcome);
    ASSERT_EQ(outcome, Outcome::kDone) << path;
    const std::string afm = suite_test::ReadWholeFile(path.string());
    EXPECT_EQ(test::DoubleWord(pfm, 2), pfm.size()) << path;
    EXPECT_EQ(test::Word(pfm, 83), afm.find("\nWeight Bold\n") != std::string::npos ? 700u : 400u)
        << path;
    const bool font_specific = afm.find("\nEncodingScheme FontSpecific\n") != std::string::npos;
    EXPECT_EQ(static_cast<unsigned char>(pfm.at(90)), font_specific ? 0x51 : 0x11) << path;
    const unsigned long widths = test::DoubleWord(pfm, 123);
    const unsigned long table = test::DoubleWord(pfm, 131);
    const unsigned first = static_cast<unsigned char>(pfm.at(95));
    EXPECT_EQ(table == 0 ? pfm.size() : table, widths + 2 * (256 - first)) << path;
  }
}

TEST(RealFonts, OutlinesWrappedInPostResourcesConvertBackToTheirPfb) {
  REQUIRE_URW_FONTS();
  const auto files = FontFiles(".t1");
  ASSERT_FALSE(files.empty());
  for (const auto& path : files) {
    test::Type1Parts parts;
    ASSERT_TRUE(test::SplitRawType1(suite_test::ReadWholeFile(path.string()), parts)) << path;
    ASSERT_GT(parts.binary.size(), 10000u) << path;
    const std::string fork = test::BuildResourceFork(test::PostResources(parts));

    std::FILE* in = test::StreamOf(fork);
    std::FILE* out = std::tmpfile();
    ASSERT_EQ(ConvertOutline(in, out, OutlineMode::kBinary, stderr), Outcome::kDone) << path;
    EXPECT_TRUE(test::DrainAndClose(out) == test::BuildPfb(parts)) << path;

    std::rewind(in);
    out = std::tmpfile();
    ASSERT_EQ(ConvertOutline(in, out, OutlineMode::kAscii, stderr), Outcome::kDone) << path;
    EXPECT_TRUE(test::DrainAndClose(out) ==
                parts.clear_text + test::HexOf(parts.binary) + parts.trailer)
        << path;
    std::fclose(in);
  }
}

std::string ConvertFile(const std::string& path, OutlineMode mode) {
  std::FILE* in = std::fopen(path.c_str(), "rb");
  std::FILE* out = std::tmpfile();
  const Outcome outcome = ConvertOutline(in, out, mode, stderr);
  std::fclose(in);
  // Drained before the outcome is looked at, so the temporary stream is closed on a refusal too.
  const std::string font = test::DrainAndClose(out);
  // A refusal becomes a text that equals no font, so the caller's comparison fails without a
  // separate check.
  return outcome == Outcome::kDone ? font : "refused";
}

std::string WithCrLineEnds(std::string text) {
  for (char& c : text) c = c == '\n' ? '\r' : c;
  return text;
}

// t1mac (a tool of this system that no one here wrote) wraps each font in
// every form it knows; each gives byte for byte what its raw fork gives,
// and that is the font, its clear text with t1mac's CR line ends.
TEST(RealFonts, OutlinesWrappedByT1macConvertAsTheirRawFork) {
  REQUIRE_URW_FONTS();
  suite_test::TempFolder dir;
  if (suite_test::RunProgram({"t1mac", "--help"}, "", dir.Path()).status != 0)
    GTEST_SKIP() << "no t1mac";
  const struct {
    const char* option;
    ForkWrapper wrapper;
  } forms[] = {{"--macbinary", ForkWrapper::kMacBinary},
               {"--applesingle", ForkWrapper::kAppleSingle},
               {"--appledouble", ForkWrapper::kAppleDouble},
               {"--binhex", ForkWrapper::kBinHex}};
  const auto files = FontFiles(".t1");
  ASSERT_FALSE(files.empty());
  for (const auto& path : files) {
    test::Type1Parts parts;
    ASSERT_TRUE(test::SplitRawType1(suite_test::ReadWholeFile(path.string()), parts)) << path;
    suite_test::WriteWholeFile(dir / "font.pfb", test::BuildPfb(parts));
    ASSERT_EQ(
        suite_test::RunProgram({"t1mac", "--raw", "font.pfb", "font.raw"}, "", dir.Path()).status,
        0);
    const std::string pfb = ConvertFile(dir / "font.raw", OutlineMode::kBinary);
    const std::string hex = ConvertFile(dir / "font.raw", OutlineMode::kAscii);
    const test::Type1Parts mac = {
        WithCrLineEnds(parts.clear_text), parts.binary, WithCrLineEnds(parts.trailer)};
    EXPECT_TRUE(pfb == test::BuildPfb(mac)) << path;
    EXPECT_TRUE(hex == mac.clear_text + test::HexOf(mac.binary) + mac.trailer) << path;
    for (const auto& form : forms) {
      const std::string wrapped = dir / "font.wrapped";
      ASSERT_EQ(suite_test::RunProgram({"t1mac", form.option, "font.pfb", wrapped}, "", dir.Path())
                    .status,
                0);
      std::FILE* in = std::fopen(wrapped.c_str(), "rb");
      ResourceFork fork(in);
      EXPECT_TRUE(fork.Open());
      EXPECT_EQ(fork.Wrapper(), form.wrapper) << path << " " << form.option;
      std::fclose(in);
      EXPECT_TRUE(ConvertFile(wrapped, OutlineMode::kBinary) == pfb) << path << " " << form.option;
      EXPECT_TRUE(ConvertFile(wrapped, OutlineMode::kAscii) == hex) << path << " " << form.option;
    }
  }
}

// The PFB segments of `pfb`: (type, content) up to the end marker.
std::vector<std::pair<int, std::string>> Segments(const std::string& pfb) {
  std::vector<std::pair<int, std::string>> segments;
  for (std::size_t at = 0; at + 6 <= pfb.size() && pfb[at + 1] != 3;) {
    const unsigned long length = test::DoubleWord(pfb, at + 2);
    segments.emplace_back(pfb[at + 1], pfb.substr(at + 6, length));
    at += 6 + length;
  }
  return segments;
}

// The script form on one input, to `output`.
int ConvertInScriptForm(const std::string& form, const std::string& input,
                        const std::string& output) {
  return test::RunScriptForm({form, "--force", "-o", output, input}).status;
}

// The URW .t1 files made PFB by t1binary and wrapped by t1mac in every form
// it knows (after their binary part, t1mac writes the end-of-font resource
// at once): each converts to a font that t1disasm, a reader of this system
// that no one here wrote, reads exactly as the PFB.
TEST(RealFonts, FontsThatT1macWrapsWholeConvertToWhatT1disasmReadsInTheirPfb) {
  REQUIRE_URW_FONTS();
  suite_test::TempFolder dir;
  for (const char* tool : {"t1mac", "t1binary", "t1disasm"}) {
    if (suite_test::RunProgram({tool, "--help"}, "", dir.Path()).status != 0)
      GTEST_SKIP() << "no " << tool;
  }
  const auto files = FontFiles(".t1");
  ASSERT_EQ(files.size(), 35u);
  std::vector<std::string> cut_by_t1binary;
  int converted = 0;
  for (const auto& path : files) {
    ASSERT_EQ(
        suite_test::RunProgram({"t1binary", path.string(), "font.pfb"}, "", dir.Path()).status, 0);
    // Where the eexec part holds an encrypted line end followed by a zero
    // digit, t1binary ends the binary segment there: the clear text after
    // it is encrypted bytes, which t1mac then turns into text.
    const auto segments = Segments(suite_test::ReadWholeFile(dir / "font.pfb"));
    ASSERT_GE(segments.size(), 2u) << path;
    if (segments.size() > 2 && segments[2].second.find('\0') != std::string::npos) {
      cut_by_t1binary.push_back(path.stem().string());
      continue;
    }
    const auto reference = suite_test::RunProgram({"t1disasm", "font.pfb"}, "", dir.Path());
    ASSERT_EQ(reference.status, 0) << path;
    for (const char* form : {"--macbinary", "--applesingle", "--appledouble", "--binhex"}) {
      ASSERT_EQ(
          suite_test::RunProgram({"t1mac", form, "font.pfb", "font.mac"}, "", dir.Path()).status,
          0);
      for (const char* output : {"--pfb", "--hex"}) {
        ASSERT_EQ(ConvertInScriptForm(output, dir / "font.mac", dir / "font.out"), 0)
            << path << " " << form << " " << output;
        const auto disassembled = suite_test::RunProgram({"t1disasm", "font.out"}, "", dir.Path());
        EXPECT_TRUE(disassembled.status == 0 && disassembled.out == reference.out)
            << path << " " << form << " " << output;
        ++converted;
      }
    }
  }
  std::sort(cut_by_t1binary.begin(), cut_by_t1binary.end());
  EXPECT_EQ(cut_by_t1binary, (std::vector<std::string>{"C059-Italic", "P052-Italic"}));
  EXPECT_EQ(converted, 33 * 4 * 2);
}

}  // namespace
}  // namespace fontconv
