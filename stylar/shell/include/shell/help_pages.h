#pragma once
// The four help pages: body lines and key legends with their places.
#include <span>

namespace stylar {

struct HelpKey {
  int row;
  const char* key;
  const char* explanation;
};

struct HelpPage {
  int first_row;  // of the body lines, from column 16
  std::span<const char* const> body;
  int key_column, explanation_column;  // of the legend
  std::span<const HelpKey> legend;
};

// Pages 1 to 4; any other topic gives an empty page.
HelpPage HelpPageFor(int topic);

}  // namespace stylar
