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

// Writes the PFM file for `metrics` to `pfm`. With no character counted it
// writes "ERROR - INVALID AFM FORMAT\n" to `errors`, writes nothing and
// returns kRefused; when the stream reports a write error it writes
// "ERROR - CANNOT WRITE OUTPUT FILE\n" and returns kWriteFailed.
Outcome WritePfm(std::FILE* pfm, const FontMetrics& metrics, std::FILE* errors);

}  // namespace fontconv
