#pragma once
// The text of an edit field: the code page 437 characters it shows and, for
// each, the bytes it stands for, so that a name drawn decoded or a character
// typed in UTF-8 keeps its own bytes however the rest is edited.
#include <cstddef>
#include <string>
#include <vector>

#include "text/text.h"

namespace stylar {

struct EditText {
  Text shown;
  std::vector<std::string> bytes;  // bytes[i] is what shown[i] stands for
  bool operator==(const EditText&) const = default;
};

// A text whose characters stand for themselves.
EditText PlainEditText(const Text& text);

// A path as the directory field shows it, each of its names drawn
// (DrawnCharacters). A character drawn as several keeps its bytes on the
// first of them; one drawn as none (a zero-width one) adds its bytes to the
// character before it, or after it at the start. A path drawn as nothing
// at all gives an empty text.
EditText PathEditText(const std::string& path);

// The bytes of every character, in order.
std::string EditedBytes(const EditText& text);

// Keeps at most the first `count` characters.
void CutEditText(EditText& text, std::size_t count);

}  // namespace stylar
