/*
 * Works byte by byte, so bytes from 128 up pass through unchanged.
 */
#include "shown_text.h"

namespace texfill {

std::string ShownText(std::string_view text) {
  std::string shown(text);
  for (char& c : shown) {
    if (static_cast<unsigned char>(c) < 32 || c == 127) c = '?';
  }
  return shown;
}

}  // namespace texfill
