#pragma once
// Which lines of a document are dropped whole: front matter, fenced code,
// rule lines and table borders, headings, table rows, directives with their
// indented blocks, and link definitions, from the shapes of the lines fed in
// order. Whether a line is a heading depends on the line after it (a title
// is underlined), so a line's fate is told when the next one is fed.
#include <cstdint>

#include "markup/line_shape.h"

namespace stylar::markup {

enum class Fate : uint8_t { kNone, kKept, kDropped };

class LineRules {
 public:
  // Takes the next line. Returns the fate of the line before it, or kNone
  // when no line waits for one (the first line, or after Settle).
  Fate Take(const LineShape& line);
  // The fate of the line taken last, decided as if no line followed that
  // could underline it: at the document's end, and at once for a long line,
  // which is never a title. kNone when no line waits.
  Fate Settle();

 private:
  enum class Dropped : uint8_t { kNo, kFrontMatter, kFence, kRuleLine, kOther };

  // The fate a line has from the lines before it and itself alone.
  Dropped DropEarly(const LineShape& line);
  // The waiting line's fate, `underlined` when the line after it is a title's underline.
  Fate Decide(bool underlined);

  enum class FrontMatter : uint8_t { kNotYet, kInside, kPast };
  FrontMatter front_matter_ = FrontMatter::kNotYet;
  uint8_t fence_char_ = 0;  // of the open fence, 0 when none is open
  int fence_run_ = 0;
  bool previous_blank_ = true;  // the line before, as written; true at the start
  bool in_directive_ = false;   // lines that are indented or blank go with it
  bool waiting_ = false;
  LineShape waiting_line_;
  Dropped waiting_dropped_ = Dropped::kNo;
};

}  // namespace stylar::markup
