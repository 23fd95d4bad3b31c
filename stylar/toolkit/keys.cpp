#include "toolkit/keys.h"

namespace stylar {

Key ReadKey(Screen& s) {
  uint8_t byte = s.pc.ReadKeyByte();
  if (byte != kExtendedKey) return Key{byte, false, s.pc.TypedCharacter()};
  return Key{s.pc.ReadKeyByte(), true, std::string()};
}

uint8_t ReadKeyValue(Screen& s) { return ReadKey(s).value; }

void FlushKeys(Screen& s) {
  while (s.pc.KeyWaiting()) s.pc.ReadKeyByte();
}

uint8_t PollKey(Screen& s) {
  if (!s.pc.KeyWaiting()) return kNoKey;
  uint8_t byte = s.pc.ReadKeyByte();
  // Take the scan code too, so that it is not read later as a plain key.
  if (byte == kExtendedKey) s.pc.ReadKeyByte();
  return byte;
}

void ErrorBeep(Screen& s) { s.pc.Tone(175, 65); }

void ConsoleBell(Screen& s) { s.pc.Bell(); }

}  // namespace stylar
