#include "toolkit/keys.h"

namespace stylar {

Key ReadKey(Screen& s) {
  KeyByte first = s.pc.ReadKeyByte();
  if (first.ended) return Key{kKeyEsc, false, std::string(), true};
  if (first.byte != kExtendedKey) return Key{first.byte, false, std::move(first.typed), false};
  const KeyByte scan = s.pc.ReadKeyByte();
  if (scan.ended) return Key{kKeyEsc, false, std::string(), true};
  return Key{scan.byte, true, std::string(), false};
}

uint8_t ReadKeyValue(Screen& s) { return ReadKey(s).value; }

void FlushKeys(Screen& s) {
  while (s.pc.KeyWaiting()) s.pc.ReadKeyByte();
}

uint8_t PollKey(Screen& s) {
  if (!s.pc.KeyWaiting()) return kNoKey;
  const uint8_t byte = s.pc.ReadKeyByte().byte;
  // Take the scan code too, so that it is not read later as a plain key.
  if (byte == kExtendedKey) s.pc.ReadKeyByte();
  return byte;
}

void ErrorBeep(Screen& s) { s.pc.Tone(175, 65); }

void ConsoleBell(Screen& s) { s.pc.Bell(); }

}  // namespace stylar
