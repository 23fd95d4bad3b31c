/*
 * Splits paths by searching backwards for the last separator and then for the last dot after it.
 */
#include "text/path_parts.h"

namespace stylar {

void SplitPath(const Text& path, Text& dir, Text& name, Text& ext) {
  std::size_t cut = path.find_last_of("/\\:");
  std::size_t name_start = cut == Text::npos ? 0 : cut + 1;
  dir = path.substr(0, name_start);
  Text file = path.substr(name_start);
  // Only the file's own name has an extension: "../fonts" has none.
  std::size_t dot = file.find_last_of('.');
  // Without the tests for "." and "..", the last dot of ".." would split it into the name "." and
  // the extension ".".
  if (dot == Text::npos || file == "." || file == "..") {
    name = file;
    ext.clear();
  } else {
    name = file.substr(0, dot);
    ext = file.substr(dot);
  }
}

Text DrivePart(const Text& path) {
  // The length is tested first, so that neither index passes the end.
  bool letter = path.size() >= 2 &&
                ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
  return letter && path[1] == ':' ? path.substr(0, 2) : Text();
}

}  // namespace stylar
