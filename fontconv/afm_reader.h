#pragma once
// Reading an AFM metric file into FontMetrics and handing it to the writer.

#include <cstdio>

#include "font_metrics.h"
#include "line_reader.h"
#include "node_allocator.h"
#include "outcome.h"

namespace fontconv {

// Applies one split AFM line to `metrics`: the character, kerning and
// header keys; any other line is ignored. Returns false only when a list
// entry could not be allocated.
bool ApplyAfmLine(FontMetrics& metrics, const LineWords& words);

// Reads `afm` to its end, line by line, into `metrics`. Returns false only
// when a list entry could not be allocated (reading stops there).
bool ReadAfmMetrics(std::FILE* afm, FontMetrics& metrics);

// Reads `afm` into a fresh record and writes its PFM file to `pfm`, with
// no message. kOutOfMemory is returned with nothing written; the other
// outcomes are those of WritePfm.
Outcome ConvertAfm(std::FILE* afm, std::FILE* pfm, NodeAllocator allocator = {});

// ConvertAfm with the dialogue's messages on `errors`: "ERROR - INVALID
// AFM FORMAT\n" for a refusal, "ERROR - CANNOT WRITE OUTPUT FILE\n" for a
// write error; kOutOfMemory is left to the caller to report.
Outcome ReadAfm(std::FILE* afm, std::FILE* pfm, std::FILE* errors, NodeAllocator allocator = {});

}  // namespace fontconv
