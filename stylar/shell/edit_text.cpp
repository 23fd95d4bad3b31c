/*
 * Keeps the drawn characters of an edit field and the bytes behind them in two lists of equal
 * length, so that an edited path turns back into its exact bytes.
 */
#include "shell/edit_text.h"

#include "platform/drawn_name.h"

namespace stylar {

EditText PlainEditText(const Text& text) {
  EditText edit;
  edit.shown = text;
  for (char c : text) edit.bytes.emplace_back(1, c);
  return edit;
}

EditText PathEditText(const std::string& path) {
  EditText edit;
  std::string unshown;  // bytes of zero-width characters before any shown one
  for (const DrawnCharacter& character : DrawnCharacters(path)) {
    if (character.shown.empty()) {
      if (edit.bytes.empty())
        unshown += character.bytes;
      else
        edit.bytes.back() += character.bytes;
      continue;
    }
    for (std::size_t k = 0; k < character.shown.size(); ++k) {
      edit.shown.push_back(character.shown[k]);
      // A character drawn as three cells gives its bytes, then two empty pieces, so joining the
      // pieces yields it once.
      edit.bytes.push_back(k == 0 ? unshown + character.bytes : std::string());
      unshown.clear();
    }
  }
  return edit;
}

std::string EditedBytes(const EditText& text) {
  std::string bytes;
  for (const std::string& piece : text.bytes) bytes += piece;
  return bytes;
}

void CutEditText(EditText& text, std::size_t count) {
  if (text.shown.size() > count) text.shown.resize(count);
  // The two lists must stay equally long.
  text.bytes.resize(text.shown.size());
}

}  // namespace stylar
