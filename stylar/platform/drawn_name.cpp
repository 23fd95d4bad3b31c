/*
 * Cuts a path at each "/" and pairs what the screen shows for each character with the path bytes
 * behind it. Each name is read twice: first to settle whether it is UTF-8 as a whole, then to
 * split it into sequences or single bytes. DrawnName keeps only the shown halves.
 */
#include "platform/drawn_name.h"

#include <cstdint>

#include "platform/cp437_of.h"
#include "platform/utf8_sequence.h"

namespace stylar {
namespace {

const uint8_t* Bytes(const std::string& text, std::size_t at) {
  return reinterpret_cast<const uint8_t*>(text.data()) + at;
}

// True when the name [begin, end) of `path` is valid UTF-8 as a whole and
// holds a sequence of two bytes or more.
bool IsUtf8Name(const std::string& path, std::size_t begin, std::size_t end) {
  bool multibyte = false;
  for (std::size_t i = begin; i < end;) {
    const Utf8Sequence sequence = ReadUtf8Sequence(Bytes(path, i), end - i);
    // One bad sequence anywhere makes the whole name read as bytes, even after valid ones.
    if (sequence.form != Utf8Form::kValid) return false;
    multibyte = multibyte || sequence.length > 1;
    i += sequence.length;
  }
  return multibyte;
}

}  // namespace

bool IsUtf8Name(const std::string& name) { return IsUtf8Name(name, 0, name.size()); }

std::vector<DrawnCharacter> DrawnCharacters(const std::string& path) {
  std::vector<DrawnCharacter> characters;
  characters.reserve(path.size());
  std::size_t begin = 0;
  while (begin < path.size()) {
    std::size_t end = path.find('/', begin);
    if (end == std::string::npos) end = path.size();
    const bool utf8 = IsUtf8Name(path, begin, end);
    for (std::size_t i = begin; i < end;) {
      const Utf8Sequence sequence = ReadUtf8Sequence(Bytes(path, i), end - i);
      // In a UTF-8 name C3 A9 (é) is one character, shown as 82h; in any other name each byte
      // stands alone.
      const std::size_t length = utf8 ? static_cast<std::size_t>(sequence.length) : 1;
      std::string bytes = path.substr(i, length);
      characters.push_back({utf8 ? Cp437TextOf(sequence.code) : bytes, bytes});
      i += length;
    }
    // Only a "/" really found is added, so "a//b" keeps both and a path without a final one gains
    // none.
    if (end < path.size()) characters.push_back({"/", "/"});
    begin = end + 1;
  }
  return characters;
}

std::string DrawnName(const std::string& path) {
  bool ascii = true;
  // Without the cast, a signed char of 80h or more would be negative and pass as ASCII.
  for (char c : path) ascii = ascii && static_cast<uint8_t>(c) < 0x80;
  if (ascii) return path;
  std::string drawn;
  for (const DrawnCharacter& character : DrawnCharacters(path)) drawn += character.shown;
  return drawn;
}

}  // namespace stylar
