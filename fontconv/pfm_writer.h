#pragma once
// Writing a Windows Printer Font Metrics (PFM) file from FontMetrics.

#include <cstdint>
#include <cstdio>

#include "font_metrics.h"
#include "outcome.h"

namespace fontconv {

// The slant of the extended text metrics: the angle in tenths of a degree,
// truncated toward zero (and held to 16 bits).
std::int16_t SlantFromAngle(float italic_angle);

// True when the PFM of `metrics` follows Windows-1252 by glyph name: the
// record gathered that page, and the font is no symbol font (whose
// EncodingScheme is FontSpecific, and which keeps its own codes).
bool WritesCodePage(const FontMetrics& metrics);

// Writes the PFM file for `metrics` to `pfm`, from where it stands; no
// seeking is needed. The width table, the first character, the average
// and maximum widths and the kerning pairs are the record's own, or those
// of the page's glyphs when WritesCodePage. Returns kRefused with nothing
// written when no character was counted (none of the page's glyphs came),
// kWriteFailed when the stream reports a write error. Writes no message.
Outcome WritePfm(std::FILE* pfm, const FontMetrics& metrics);

}  // namespace fontconv
