#include "platform/utf8_sequence.h"

namespace stylar {

Utf8Sequence ReadUtf8Sequence(const uint8_t* bytes, std::size_t size) {
  const uint8_t lead = bytes[0];
  if (lead < 0x80) return {Utf8Form::kValid, 1, lead};
  int length = 0;
  char32_t code = 0;
  // The second byte's range is narrower after some leads: that is what rules
  // out the overlong forms, the surrogates and the codes above U+10FFFF.
  uint8_t low = 0x80, high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return {};
  }
  for (int k = 1; k < length; ++k) {
    if (static_cast<std::size_t>(k) >= size) return {Utf8Form::kCut, 1, 0};
    const uint8_t b = bytes[k];
    if (b < (k == 1 ? low : 0x80) || b > (k == 1 ? high : 0xBF)) return {};
    code = (code << 6) | (b & 0x3F);
  }
  return {Utf8Form::kValid, length, code};
}

}  // namespace stylar
