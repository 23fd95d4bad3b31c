#pragma once
// Documents for the scanner's tests, and one whole scan of them.
#include <string>

#include "engine/sample_scanner.h"
#include "string_source.h"

namespace stylar {

inline std::string Repeat(const std::string& piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

// The counts of one scan loop over `document`, read from its start.
inline SampleCounts ScanDocument(const std::string& document,
                                 EvaluationKind kind = EvaluationKind::ReadingEase) {
  SampleCounts counts;
  StringSource input(document);
  SampleScanner(counts, input, input.Poll()).Scan(kind);
  return counts;
}

}  // namespace stylar
