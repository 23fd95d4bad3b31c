#pragma once
// File and directory names as the screen draws them. Each name of a path
// (the parts between "/") is decided as a whole: when it is valid UTF-8 and
// holds a sequence of two bytes or more, its characters are drawn as code
// page 437 (Cp437TextOf); any other name is drawn as its bytes. What is drawn
// is never opened: files and directories are opened and changed to by the
// bytes the directory holds.
#include <string>
#include <vector>

namespace stylar {

// One character of a path as drawn.
struct DrawnCharacter {
  std::string shown;  // code page 437: one character, or none (a zero-width
                      // one), or a few (a dash as "--", an ellipsis as "...")
  std::string bytes;  // the bytes of the path it stands for
};

// True when `name` (one name, no "/") is drawn by its characters: valid UTF-8
// as a whole, holding a sequence of two bytes or more.
bool IsUtf8Name(const std::string& name);

// The characters of `path` in order; their bytes joined give the path back.
std::vector<DrawnCharacter> DrawnCharacters(const std::string& path);

// `path` as the screen draws it: the shown texts of its characters joined.
std::string DrawnName(const std::string& path);

}  // namespace stylar
