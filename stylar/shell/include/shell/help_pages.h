#pragma once
// The four help pages: body lines and key legends with their places.
#include <span>

namespace stylar {

struct HelpLine {
  int row;
  const char* text;
};

struct HelpKey {
  int row;
  const char* key;
  const char* explanation;
};

struct HelpPage {
  int firstRow;  // of the body lines, from column 16
  std::span<const char* const> body;
  int keyColumn, explanationColumn;  // of the legend
  std::span<const HelpKey> legend;
};

// Pages 1 to 4; any other topic gives an empty page.
HelpPage HelpPageFor(int topic);

}  // namespace stylar
