/*
 * Turns a font's metrics into the bytes of a PFM file in a single forward pass. The character
 * figures come first, either as the record holds them or gathered by glyph name for Windows-1252;
 * from them and the names a layout fixes all offsets and the total size. The header, the extended
 * metrics, and the names and tables are then written in that order, which the offsets rely on, so
 * a change to what one step writes must be matched in the layout.
 */
#include "pfm_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "byte_writer.h"
#include "notices.h"

namespace fontconv {
namespace {

// The header takes 147 bytes and the extended metrics 26 words, or 52 bytes: 147 + 52 = 199. A
// field added to either block moves this offset.
constexpr long kDeviceNameOffset = 199;
constexpr char kDeviceName[] = "PostScript";
// The pair count is one word in both places the file holds it.
constexpr std::size_t kMaxPairsWritten = 0xFFFF;

bool Is(const MetricText& field, const char* text) { return std::strcmp(field.data(), text) == 0; }

// The characters the file describes: their widths by code, the figures
// taken from them, and their kerning pairs.
struct CharacterTable {
  std::array<std::int16_t, 256> widths{};
  // Starts above every code, so that the first glyph found lowers it.
  int first_character = 32767;
  std::int64_t width_sum = 0;
  std::int32_t count = 0;
  std::int16_t maximum_width = -32767;
  // Points into the FontMetrics the table was made from, which must outlive it.
  const KerningPairList* pairs = nullptr;
};

CharacterTable RecordTable(const FontMetrics& m) {
  // Filled by position, so the values must keep the order of CharacterTable's fields.
  return {m.widths,
          m.first_character,
          m.width_sum,
          m.character_count,
          m.maximum_width,
          &m.kerning_pairs};
}

// Windows-1252 by name: each code the width of its glyph, and the figures
// of the page's glyphs that the font has, each glyph once.
CharacterTable PageTable(const FontMetrics& m) {
  CharacterTable table;
  table.pairs = &m.page_pairs;
  for (int code = 0x20; code <= 0xFF; ++code) {
    const char* name = kWindows1252Names[code];
    if (name == nullptr) continue;
    // The result is used unchecked, so every name in kWindows1252Names must be one that
    // Windows1252Code knows.
    const std::uint8_t glyph = *Windows1252Code(name);
    if (!m.page_glyphs.present[glyph]) continue;
    const std::int16_t width = m.page_glyphs.widths[glyph];
    table.widths[code] = width;
    table.first_character = std::min(table.first_character, code);
    // When two codes carry one name, both have their width by now, but only the code the name
    // leads back to enters the sum, count and maximum; counting both would skew the average.
    if (glyph != code) continue;
    table.width_sum += width;
    table.count += 1;
    table.maximum_width = std::max(table.maximum_width, width);
  }
  return table;
}

// Where each part of the file lands; all of it follows from the record, so
// the offsets are known before the first byte is written.
struct PfmLayout {
  long face;
  long font_name;
  long width_table;
  long pair_table;  // 0 without pairs
  unsigned long size;
  int first_character;
  std::size_t pairs_written;
};

// With family and font names of 7 letters each, the face is at 210, the font name at 218 and the
// widths at 226. From first character 32 the widths take 2 * 224 = 448 bytes and end at 674; ten
// pairs start there and bring the size to 674 + 2 + 40 = 716.
PfmLayout LayOut(const FontMetrics& metrics, const CharacterTable& table) {
  PfmLayout layout{};
  layout.first_character = std::clamp<int>(table.first_character, 0, 255);
  layout.pairs_written = std::min(table.pairs->Count(), kMaxPairsWritten);
  layout.face = kDeviceNameOffset + static_cast<long>(sizeof kDeviceName);
  layout.font_name = layout.face + static_cast<long>(std::strlen(metrics.family_name.data())) + 1;
  layout.width_table =
      layout.font_name + static_cast<long>(std::strlen(metrics.font_name.data())) + 1;
  const long after_widths = layout.width_table + 2L * (256 - layout.first_character);
  layout.pair_table = layout.pairs_written > 0 ? after_widths : 0;
  layout.size = static_cast<unsigned long>(after_widths);
  if (layout.pairs_written > 0) layout.size += 2 + 4 * layout.pairs_written;
  return layout;
}

void WriteHeader(ByteWriter& out, const FontMetrics& m, const CharacterTable& table,
                 const PfmLayout& layout) {
  const bool font_specific = Is(m.encoding_scheme, "FontSpecific");
  const std::int16_t slant = SlantFromAngle(m.italic_angle);
  out.Word(0x0100);             // dfVersion
  out.DoubleWord(layout.size);  // dfSize
  const auto copyright = CopyrightField();
  out.Bytes(copyright.data(), copyright.size());
  out.Word(0x0081);  // dfType
  out.Word(10);      // dfPoints
  out.Word(300);     // dfVertRes
  out.Word(300);     // dfHorizRes
  out.Word(m.font_bbox.ury);
  out.Word(0);  // dfInternalLeading
  out.Word(0);  // dfExternalLeading
  // An angle under a tenth of a degree, such as -0.05, truncates to slant 0 and counts as upright.
  out.Byte(slant != 0 ? 1 : 0);
  out.Byte(0);  // dfUnderline
  out.Byte(0);  // dfStrikeOut
  out.Word(Is(m.weight, "Bold") ? 700 : 400);
  out.Byte(0);  // dfCharSet
  out.Word(0);  // dfPixWidth
  out.Word(m.font_bbox.ury - m.font_bbox.lly);
  out.Byte(font_specific ? 0x51 : 0x11);
  // The count is not 0 here, since WritePfm refuses such a table first. The fraction is dropped:
  // 1000 over 3 characters gives 333.
  out.Word(static_cast<long>(table.width_sum / table.count));
  out.Word(table.maximum_width);
  out.Byte(static_cast<unsigned>(layout.first_character));
  out.Byte(255);                      // dfLastChar
  out.Byte(font_specific ? 0 : 117);  // dfDefaultChar: the bullet less 32
  out.Byte(0);                        // dfBreakChar
  out.Word(0);                        // dfWidthBytes
  out.DoubleWord(kDeviceNameOffset);  // dfDevice
  out.DoubleWord(static_cast<unsigned long>(layout.face));
  out.DoubleWord(0);    // dfBitsPointer
  out.DoubleWord(0);    // dfBitsOffset
  // Counts from this field itself to the header's end: one word and seven double words, 2 + 28 =
  // 30.
  out.Word(30);         // dfSizeFields
  out.DoubleWord(147);  // dfExtMetricsOffset
  out.DoubleWord(static_cast<unsigned long>(layout.width_table));
  out.DoubleWord(0);  // dfOriginTable
  out.DoubleWord(static_cast<unsigned long>(layout.pair_table));
  out.DoubleWord(0);                                             // dfTrackKernTable
  out.DoubleWord(static_cast<unsigned long>(layout.font_name));  // dfDriverInfo
  out.DoubleWord(0);                                             // dfReserved
}

void WriteExtendedMetrics(ByteWriter& out, const FontMetrics& m, const PfmLayout& layout) {
  const int underline = std::abs(int{m.underline_position});
  const int thickness = m.underline_thickness;
  for (const long value : {52L, 240L, 0L, 1000L, 3L, 1000L, 1000L}) out.Word(value);
  out.Word(m.cap_height);
  out.Word(m.x_height);
  out.Word(m.ascender);
  out.Word(-int{m.descender});
  out.Word(SlantFromAngle(m.italic_angle));
  for (const long value : {-500L, 250L, 500L, 500L}) out.Word(value);
  out.Word(underline);
  out.Word(thickness);
  out.Word(underline / 2);
  out.Word(underline);
  out.Word(thickness / 2);
  out.Word(thickness / 2);
  // Centres the strikeout on the capital height: 662 with a thickness of 50 gives 306, so the
  // stroke spans 306 to 356.
  out.Word((m.cap_height - thickness) / 2);
  out.Word(thickness);
  out.Word(static_cast<long>(layout.pairs_written));
  out.Word(0);  // etmKernTracks
}

void WriteNamesAndTables(ByteWriter& out, const FontMetrics& m, const CharacterTable& table,
                         const PfmLayout& layout) {
  out.Bytes(kDeviceName, sizeof kDeviceName);
  out.Bytes(m.family_name.data(), std::strlen(m.family_name.data()) + 1);
  out.Bytes(m.font_name.data(), std::strlen(m.font_name.data()) + 1);
  for (int code = layout.first_character; code <= 255; ++code) out.Word(table.widths[code]);
  if (layout.pairs_written == 0) return;
  out.Word(static_cast<long>(layout.pairs_written));
  std::size_t written = 0;
  table.pairs->ForEach([&](const KerningPair& pair) {
    // The return ends only this call, so pairs past the limit are visited but not written, and the
    // entries agree with the count word.
    if (written++ >= layout.pairs_written) return;
    out.Byte(pair.first);
    out.Byte(pair.second);
    out.Word(pair.amount);
  });
}

}  // namespace

std::int16_t SlantFromAngle(float italic_angle) {
  // The product is taken in double precision from the single-precision
  // angle: -12.2 held as a float gives -121.99..., so -121.
  const double tenths = std::trunc(static_cast<double>(italic_angle) * 10.0);
  // Clamped before the cast, because converting a double beyond the 16-bit range is undefined.
  return static_cast<std::int16_t>(std::clamp(tenths, -32768.0, 32767.0));
}

bool WritesCodePage(const FontMetrics& metrics) {
  return metrics.code_page == CodePage::kWindows1252 &&
         !Is(metrics.encoding_scheme, "FontSpecific");
}

Outcome WritePfm(std::FILE* pfm, const FontMetrics& metrics) {
  const CharacterTable table = WritesCodePage(metrics) ? PageTable(metrics) : RecordTable(metrics);
  if (table.count == 0) return Outcome::kRefused;
  const PfmLayout layout = LayOut(metrics, table);
  {
    // The writer's life ends with this block, so the check below comes when it can add nothing
    // more.
    ByteWriter out(pfm);
    WriteHeader(out, metrics, table, layout);
    WriteExtendedMetrics(out, metrics, layout);
    WriteNamesAndTables(out, metrics, table, layout);
  }
  // Buffered bytes may fail only at the flush, while ferror tells of an earlier failed write. The
  // stream stays open for the caller.
  if (std::fflush(pfm) != 0 || std::ferror(pfm)) return Outcome::kWriteFailed;
  return Outcome::kDone;
}

}  // namespace fontconv
