#include "pfm_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "byte_writer.h"
#include "notices.h"

namespace fontconv {
namespace {

constexpr long DeviceNameOffset = 199;
constexpr char DeviceName[] = "PostScript";
// The pair count is one word in both places the file holds it.
constexpr std::size_t MaxPairsWritten = 0xFFFF;

// Where each part of the file lands; all of it follows from the record, so
// the offsets are known before the first byte is written.
struct PfmLayout {
  long face;
  long fontName;
  long widthTable;
  long pairTable;  // 0 without pairs
  unsigned long size;
  int firstCharacter;
  std::size_t pairsWritten;
};

PfmLayout LayOut(const FontMetrics& metrics) {
  PfmLayout layout{};
  layout.firstCharacter = std::clamp<int>(metrics.firstCharacter, 0, 255);
  layout.pairsWritten = std::min(metrics.kerningPairs.Count(), MaxPairsWritten);
  layout.face = DeviceNameOffset + static_cast<long>(sizeof DeviceName);
  layout.fontName = layout.face + static_cast<long>(std::strlen(metrics.familyName.data())) + 1;
  layout.widthTable = layout.fontName + static_cast<long>(std::strlen(metrics.fontName.data())) + 1;
  const long afterWidths = layout.widthTable + 2L * (256 - layout.firstCharacter);
  layout.pairTable = layout.pairsWritten > 0 ? afterWidths : 0;
  layout.size = static_cast<unsigned long>(afterWidths);
  if (layout.pairsWritten > 0) layout.size += 2 + 4 * layout.pairsWritten;
  return layout;
}

bool Is(const MetricText& field, const char* text) { return std::strcmp(field.data(), text) == 0; }

void WriteHeader(ByteWriter& out, const FontMetrics& m, const PfmLayout& layout) {
  const bool fontSpecific = Is(m.encodingScheme, "FontSpecific");
  const std::int16_t slant = SlantFromAngle(m.italicAngle);
  out.Word(0x0100);             // dfVersion
  out.DoubleWord(layout.size);  // dfSize
  const auto copyright = CopyrightField();
  out.Bytes(copyright.data(), copyright.size());
  out.Word(0x0081);  // dfType
  out.Word(10);      // dfPoints
  out.Word(300);     // dfVertRes
  out.Word(300);     // dfHorizRes
  out.Word(m.fontBBox.ury);
  out.Word(0);  // dfInternalLeading
  out.Word(0);  // dfExternalLeading
  out.Byte(slant != 0 ? 1 : 0);
  out.Byte(0);  // dfUnderline
  out.Byte(0);  // dfStrikeOut
  out.Word(Is(m.weight, "Bold") ? 700 : 400);
  out.Byte(0);  // dfCharSet
  out.Word(0);  // dfPixWidth
  out.Word(m.fontBBox.ury - m.fontBBox.lly);
  out.Byte(fontSpecific ? 0x51 : 0x11);
  out.Word(static_cast<long>(m.widthSum / m.characterCount));
  out.Word(m.maximumWidth);
  out.Byte(static_cast<unsigned>(layout.firstCharacter));
  out.Byte(255);                     // dfLastChar
  out.Byte(fontSpecific ? 0 : 117);  // dfDefaultChar: the bullet less 32
  out.Byte(0);                       // dfBreakChar
  out.Word(0);                       // dfWidthBytes
  out.DoubleWord(DeviceNameOffset);  // dfDevice
  out.DoubleWord(static_cast<unsigned long>(layout.face));
  out.DoubleWord(0);    // dfBitsPointer
  out.DoubleWord(0);    // dfBitsOffset
  out.Word(30);         // dfSizeFields
  out.DoubleWord(147);  // dfExtMetricsOffset
  out.DoubleWord(static_cast<unsigned long>(layout.widthTable));
  out.DoubleWord(0);  // dfOriginTable
  out.DoubleWord(static_cast<unsigned long>(layout.pairTable));
  out.DoubleWord(0);                                            // dfTrackKernTable
  out.DoubleWord(static_cast<unsigned long>(layout.fontName));  // dfDriverInfo
  out.DoubleWord(0);                                            // dfReserved
}

void WriteExtendedMetrics(ByteWriter& out, const FontMetrics& m, const PfmLayout& layout) {
  const int underline = std::abs(int{m.underlinePosition});
  const int thickness = m.underlineThickness;
  for (const long value : {52L, 240L, 0L, 1000L, 3L, 1000L, 1000L}) out.Word(value);
  out.Word(m.capHeight);
  out.Word(m.xHeight);
  out.Word(m.ascender);
  out.Word(-int{m.descender});
  out.Word(SlantFromAngle(m.italicAngle));
  for (const long value : {-500L, 250L, 500L, 500L}) out.Word(value);
  out.Word(underline);
  out.Word(thickness);
  out.Word(underline / 2);
  out.Word(underline);
  out.Word(thickness / 2);
  out.Word(thickness / 2);
  out.Word((m.capHeight - thickness) / 2);
  out.Word(thickness);
  out.Word(static_cast<long>(layout.pairsWritten));
  out.Word(0);  // etmKernTracks
}

void WriteNamesAndTables(ByteWriter& out, const FontMetrics& m, const PfmLayout& layout) {
  out.Bytes(DeviceName, sizeof DeviceName);
  out.Bytes(m.familyName.data(), std::strlen(m.familyName.data()) + 1);
  out.Bytes(m.fontName.data(), std::strlen(m.fontName.data()) + 1);
  for (int code = layout.firstCharacter; code <= 255; ++code) out.Word(m.widths[code]);
  if (layout.pairsWritten == 0) return;
  out.Word(static_cast<long>(layout.pairsWritten));
  std::size_t written = 0;
  m.kerningPairs.ForEach([&](const KerningPair& pair) {
    if (written++ >= layout.pairsWritten) return;
    out.Byte(pair.first);
    out.Byte(pair.second);
    out.Word(pair.amount);
  });
}

}  // namespace

std::int16_t SlantFromAngle(float italicAngle) {
  // The product is taken in double precision from the single-precision
  // angle: -12.2 held as a float gives -121.99..., so -121.
  const double tenths = std::trunc(static_cast<double>(italicAngle) * 10.0);
  return static_cast<std::int16_t>(std::clamp(tenths, -32768.0, 32767.0));
}

Outcome WritePfm(std::FILE* pfm, const FontMetrics& metrics, std::FILE* errors) {
  if (metrics.characterCount == 0) {
    std::fputs("ERROR - INVALID AFM FORMAT\n", errors);
    return Outcome::Refused;
  }
  const PfmLayout layout = LayOut(metrics);
  {
    ByteWriter out(pfm);
    WriteHeader(out, metrics, layout);
    WriteExtendedMetrics(out, metrics, layout);
    WriteNamesAndTables(out, metrics, layout);
  }
  if (std::fflush(pfm) != 0 || std::ferror(pfm)) {
    std::fputs("ERROR - CANNOT WRITE OUTPUT FILE\n", errors);
    return Outcome::WriteFailed;
  }
  return Outcome::Done;
}

}  // namespace fontconv
