#pragma once
// Reading an AFM metric file into FontMetrics and handing it to the writer.

#include <cstdint>
#include <cstdio>
#include <string>

#include "code_page.h"
#include "font_metrics.h"
#include "line_reader.h"
#include "node_allocator.h"
#include "outcome.h"

namespace fontconv {

// The AFM format allows lines of at most 255 characters. A line sixteen
// times as long, which leaves room for writers that let a comment run on,
// is taken for a sign that the input is no AFM file at all.
inline constexpr std::uint64_t kLongestAfmLine = 4096;
// An input that gives no AFM keyword in this many bytes, from its start or
// from a line with one, is none.
inline constexpr std::uint64_t kAfmKeywordWindow = std::uint64_t{1} << 20;

// Applies one split AFM line, line `line` of the file (from 1), to
// `metrics`: the character, kerning and header keys; any other line is
// ignored. Returns false only when a list entry could not be allocated.
bool ApplyAfmLine(FontMetrics& metrics, const LineWords& words, std::uint64_t line = 0);

// Reads `afm` to its end, line by line, into `metrics`. Returns kDone;
// kOutOfMemory when a list entry could not be allocated (reading stops
// there); kRefused, with its reason in `reason` when that is given, when
// a line is longer than kLongestAfmLine or kAfmKeywordWindow bytes pass
// without an AFM keyword (reading stops there).
Outcome ReadAfmMetrics(std::FILE* afm, FontMetrics& metrics, std::string* reason = nullptr);

// Reads `afm` into a fresh record that gathers `code_page` too, and writes
// its PFM file to `pfm`, with no message. kOutOfMemory, and a refusal by
// the reader, are returned with nothing written; the other outcomes are
// those of WritePfm. A refusal's reason, in words for the user, goes to
// `reason` when that is given.
Outcome ConvertAfm(std::FILE* afm, std::FILE* pfm, NodeAllocator allocator = {},
                   CodePage code_page = CodePage::kAnsiTable, std::string* reason = nullptr);

// ConvertAfm with the dialogue's messages on `errors`: "ERROR - INVALID
// AFM FORMAT\n" for a refusal, "ERROR - CANNOT WRITE OUTPUT FILE\n" for a
// write error; kOutOfMemory is left to the caller to report.
Outcome ReadAfm(std::FILE* afm, std::FILE* pfm, std::FILE* errors, NodeAllocator allocator = {});

}  // namespace fontconv
