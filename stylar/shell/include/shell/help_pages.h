#pragma once
// The four help pages: body lines and key legends with their places.
#include <span>

namespace stylar {

// The help topics, numbered as the pages are.
constexpr int kHelpMenus = 1;
constexpr int kHelpDirectoryEditor = 2;
constexpr int kHelpCounting = 3;  // what is counted
constexpr int kHelpFiles = 4;     // which files can be evaluated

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

// The page of a topic; any other topic gives an empty page.
HelpPage HelpPageFor(int topic);

}  // namespace stylar
