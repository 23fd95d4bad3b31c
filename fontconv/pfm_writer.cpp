/*
 * Computes where every part of a PFM file lands, then writes it in one forward pass. LayOut works
 * out the offsets, the size and the pair limit from the metrics, and the three writers emit
 * header, extended metrics, then names and tables in the order those offsets assume. The two sides
 * agree only by construction, so a field added, resized or moved in a writer must be matched in
 * LayOut and in the fixed offsets.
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

// The extended metrics start at 147 and take 26 words, so the device name follows at 147 + 52 =
// 199.
constexpr long kDeviceNameOffset = 199;
constexpr char kDeviceName[] = "PostScript";
// The pair count is one word in both places the file holds it.
constexpr std::size_t kMaxPairsWritten = 0xFFFF;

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

PfmLayout LayOut(const FontMetrics& metrics) {
  PfmLayout layout{};
  // Held to a byte's range because it indexes the widths, fills a one-byte field and sets the
  // length of the width table.
  layout.first_character = std::clamp<int>(metrics.first_character, 0, 255);
  // Pairs beyond 65535 are left out, so the count word cannot wrap: 70000 pairs are written as
  // 65535.
  layout.pairs_written = std::min(metrics.kerning_pairs.Count(), kMaxPairsWritten);
  // sizeof counts the closing zero, so the face name starts at 199 + 11 = 210.
  layout.face = kDeviceNameOffset + static_cast<long>(sizeof kDeviceName);
  layout.font_name = layout.face + static_cast<long>(std::strlen(metrics.family_name.data())) + 1;
  layout.width_table =
      layout.font_name + static_cast<long>(std::strlen(metrics.font_name.data())) + 1;
  // One word for each code from the first character to 255: a first character of 32 gives 224
  // words, or 448 bytes.
  const long after_widths = layout.width_table + 2L * (256 - layout.first_character);
  layout.pair_table = layout.pairs_written > 0 ? after_widths : 0;
  layout.size = static_cast<unsigned long>(after_widths);
  // The table is a count word and four bytes a pair, so three pairs add 14 bytes.
  if (layout.pairs_written > 0) layout.size += 2 + 4 * layout.pairs_written;
  return layout;
}

bool Is(const MetricText& field, const char* text) { return std::strcmp(field.data(), text) == 0; }

void WriteHeader(ByteWriter& out, const FontMetrics& m, const PfmLayout& layout) {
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
  // An angle of less than a tenth of a degree truncates to a slant of 0 and so counts as upright.
  out.Byte(slant != 0 ? 1 : 0);
  out.Byte(0);  // dfUnderline
  out.Byte(0);  // dfStrikeOut
  // The match is exact and case-sensitive: "bold" or "Demi" gives 400.
  out.Word(Is(m.weight, "Bold") ? 700 : 400);
  out.Byte(0);  // dfCharSet
  out.Word(0);  // dfPixWidth
  // The full height of the bounding box: 898 above the baseline and -218 below it give 1116.
  out.Word(m.font_bbox.ury - m.font_bbox.lly);
  out.Byte(font_specific ? 0x51 : 0x11);
  // Integer division; WritePfm has already turned away a count of zero.
  out.Word(static_cast<long>(m.width_sum / m.character_count));
  out.Word(m.maximum_width);
  out.Byte(static_cast<unsigned>(layout.first_character));
  out.Byte(255);                      // dfLastChar
  out.Byte(font_specific ? 0 : 117);  // dfDefaultChar: the bullet less 32
  out.Byte(0);                        // dfBreakChar
  out.Word(0);                        // dfWidthBytes
  out.DoubleWord(kDeviceNameOffset);  // dfDevice
  out.DoubleWord(static_cast<unsigned long>(layout.face));
  out.DoubleWord(0);    // dfBitsPointer
  out.DoubleWord(0);    // dfBitsOffset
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
  // A descender below the baseline is negative in the metrics and positive here: -217 is written
  // as 217.
  out.Word(-int{m.descender});
  out.Word(SlantFromAngle(m.italic_angle));
  for (const long value : {-500L, 250L, 500L, 500L}) out.Word(value);
  out.Word(underline);
  out.Word(thickness);
  out.Word(underline / 2);
  out.Word(underline);
  out.Word(thickness / 2);
  out.Word(thickness / 2);
  // Centres a bar of the underline's thickness on the capitals: height 662 and thickness 50 give
  // 306.
  out.Word((m.cap_height - thickness) / 2);
  out.Word(thickness);
  out.Word(static_cast<long>(layout.pairs_written));
  out.Word(0);  // etmKernTracks
}

void WriteNamesAndTables(ByteWriter& out, const FontMetrics& m, const PfmLayout& layout) {
  out.Bytes(kDeviceName, sizeof kDeviceName);
  out.Bytes(m.family_name.data(), std::strlen(m.family_name.data()) + 1);
  out.Bytes(m.font_name.data(), std::strlen(m.font_name.data()) + 1);
  // The counter is an int because a byte could never pass 255 and end the loop.
  for (int code = layout.first_character; code <= 255; ++code) out.Word(m.widths[code]);
  if (layout.pairs_written == 0) return;
  out.Word(static_cast<long>(layout.pairs_written));
  std::size_t written = 0;
  m.kerning_pairs.ForEach([&](const KerningPair& pair) {
    // Pairs past the limit are passed over, so the entries match the count word and the size
    // already written in the header.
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
  // Clamped before the cast, since converting a double that does not fit the integer type is
  // undefined.
  return static_cast<std::int16_t>(std::clamp(tenths, -32768.0, 32767.0));
}

Outcome WritePfm(std::FILE* pfm, const FontMetrics& metrics) {
  // Checked before the first byte goes out, because the header divides by this count.
  if (metrics.character_count == 0) return Outcome::kRefused;
  const PfmLayout layout = LayOut(metrics);
  {
    ByteWriter out(pfm);
    WriteHeader(out, metrics, layout);
    WriteExtendedMetrics(out, metrics, layout);
    WriteNamesAndTables(out, metrics, layout);
  }
  // The flush alone could succeed after an earlier write had failed; ferror still remembers that
  // failure.
  if (std::fflush(pfm) != 0 || std::ferror(pfm)) return Outcome::kWriteFailed;
  return Outcome::kDone;
}

}  // namespace fontconv
