#pragma once
// The dialogue's outline conversion of a stream: its outcome, what it wrote
// and what it said.

#include <cstdio>
#include <string>

#include "font_fixtures.h"
#include "outline_converter.h"

namespace fontconv::test {

struct Converted {
  Outcome outcome;
  std::string font;
  std::string errors;
};

// Converts `in`, which is closed afterwards, into an anonymous file.
inline Converted Convert(std::FILE* in, OutlineMode mode) {
  std::FILE* out = std::tmpfile();
  std::FILE* errors = std::tmpfile();
  Converted result;
  result.outcome = ConvertOutline(in, out, mode, errors);
  std::fclose(in);
  result.font = DrainAndClose(out);
  result.errors = DrainAndClose(errors);
  return result;
}

inline Converted Convert(const std::string& outline, OutlineMode mode) {
  return Convert(StreamOf(outline), mode);
}

// Why the script form refuses `outline` as a PFB for a file; empty when it
// converts.
inline std::string RefusalOf(const std::string& outline) {
  std::FILE* in = StreamOf(outline);
  std::FILE* out = std::tmpfile();
  std::string reason;
  ConvertFontOutline(in, out, OutlineMode::kBinary, true, &reason);
  std::fclose(in);
  std::fclose(out);
  return reason;
}

}  // namespace fontconv::test
