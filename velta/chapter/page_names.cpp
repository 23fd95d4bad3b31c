/*
 * Turns the page byte into two message phrases, one chosen by its lowest bit, one by its high
 * digit.
 */
#include "chapter/page_names.h"

namespace velta {

std::string_view OrientationText(std::uint8_t page_byte) {
  return (page_byte & 1) ? "landscape orientation on " : "portrait orientation on ";
}

std::string_view PageSizeText(std::uint8_t page_byte) {
  // 0x21 gives 2, letter size; 0 and 7 to 15 fall to broadsheet.
  switch (page_byte >> 4) {
    case 1: return "half-size pages;";
    case 2: return "letter size pages;";
    case 3: return "legal size pages;";
    case 4: return "double-size pages;";
    case 5: return "DIN B5-size pages;";
    case 6: return "DIN A4-size pages;";
    default: return "broadsheet pages;";
  }
}

}  // namespace velta
