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

// Writes the PFM file for `metrics` to `pfm`, from where it stands; no
// seeking is needed. Returns kRefused with nothing written when no
// character was counted, kWriteFailed when the stream reports a write
// error. Writes no message.
Outcome WritePfm(std::FILE* pfm, const FontMetrics& metrics);

}  // namespace fontconv
