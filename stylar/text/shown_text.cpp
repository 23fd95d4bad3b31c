#include "text/shown_text.h"

#include <cstdio>

namespace stylar {
namespace {

// The length of the control character at `text[at]`: 1 for a C0 control or
// DEL, 2 for a C1 control in UTF-8, 0 for anything else.
std::size_t ControlAt(std::string_view text, std::size_t at) {
  const auto byte = static_cast<unsigned char>(text[at]);
  if (byte < 0x20 || byte == 0x7F) return 1;
  if (byte == 0xC2 && at + 1 < text.size()) {
    const auto next = static_cast<unsigned char>(text[at + 1]);
    if (next >= 0x80 && next <= 0x9F) return 2;
  }
  return 0;
}

}  // namespace

std::string ShownText(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t control = ControlAt(text, at);
    shown += control == 0 ? text[at] : '?';
    at += control == 0 ? 1 : control;
  }
  return shown;
}

std::string QuotedWord(std::string_view word) {
  std::string quoted = "'";
  for (std::size_t at = 0; at < word.size();) {
    const std::size_t control = ControlAt(word, at);
    if (control == 0) {
      quoted += word[at++];
      continue;
    }
    for (const std::size_t end = at + control; at < end; ++at) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned char>(word[at]));
      quoted += escape;
    }
  }
  return quoted + "'";
}

}  // namespace stylar
