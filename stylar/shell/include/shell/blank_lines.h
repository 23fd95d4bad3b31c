#pragma once
// Runs of display lines that hold no word: blanks and control characters,
// which the viewer removes, so that past its shown lines such a line changes
// nothing but the count of lines. Found eight characters at a time.
#include <cstddef>
#include <cstdint>

namespace stylar {

// Characters read for one display line, at most.
constexpr int kDisplayLineReads = 76;

struct BlankLines {
  std::size_t length = 0;  // characters
  int64_t lines = 0;       // display lines in them
};

// The longest run of whole display lines from `begin` (where a line starts,
// `before` the character read before it) towards `end`, at most `most`
// characters, made only of characters up to the space except 26. A display
// line ends after 76 characters, at a carriage return, or at a line feed
// that follows none; one cut by `end` or `most` is not in the run.
BlankLines LeadingBlankLines(const uint8_t* begin, const uint8_t* end, uint8_t before,
                             std::size_t most);

}  // namespace stylar
