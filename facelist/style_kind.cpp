/*
 * Maps a style code to its kind, and a kind to its class, name suffix and attribute letters.
 */
#include "style_kind.h"

namespace facelist {

StyleKind KindOfStyleCode(uint8_t code) {
  switch (code) {
    case 1: return StyleKind::kMedium;
    case 2: return StyleKind::kBold;
    case 5: return StyleKind::kItalic;
    case 6: return StyleKind::kBoldItalic;
    default: return StyleKind::kOtherItalic;
  }
}

int ClassOfKind(StyleKind kind) {
  // The cast relies on the enum listing the first four kinds in class order; kOtherItalic has
  // value 4 and is folded into 3.
  return kind == StyleKind::kOtherItalic ? 3 : static_cast<int>(kind);
}

std::string_view SuffixOfKind(StyleKind kind) {
  switch (kind) {
    case StyleKind::kMedium: return "";
    case StyleKind::kBold: return " Bold";
    case StyleKind::kItalic: return " Italic";
    case StyleKind::kBoldItalic: return " Bold Italic";
    case StyleKind::kOtherItalic: return " Italic";
  }
  return "";
}

std::string_view LettersOfKind(StyleKind kind) {
  switch (kind) {
    case StyleKind::kMedium: return "M";
    case StyleKind::kBold: return "B";
    case StyleKind::kItalic: return "MI";
    // Both kinds of class 3 share these letters, although their suffixes differ.
    case StyleKind::kBoldItalic:
    case StyleKind::kOtherItalic: return "BI";
  }
  return "";
}

}  // namespace facelist
