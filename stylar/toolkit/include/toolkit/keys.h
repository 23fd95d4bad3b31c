#pragma once
// Keys as DOS delivers them: a byte, or 0 followed by a scan code.
#include <cstdint>
#include <string>

#include "platform/key_codes.h"
#include "toolkit/screen.h"

namespace stylar {

struct Key {
  uint8_t value = 0;      // the byte, or the scan code of an extended key
  bool extended = false;  // announced by a zero byte
  std::string typed;      // the UTF-8 bytes of a character typed as several
  // The keyboard has gone (its input ended): the key is Esc, which every
  // key loop takes as its way back, and no other will come.
  bool ended = false;
};

// Waits for a key and returns it; Esc, ended, once the keyboard has gone.
Key ReadKey(Screen& s);
// Waits for a key and returns its key value (Esc once the keyboard has gone).
uint8_t ReadKeyValue(Screen& s);
// Reads and discards keystrokes until none is waiting.
void FlushKeys(Screen& s);
// Takes a waiting keystroke without waiting and returns its first byte (0
// for an extended key, whose scan code is taken too), or kNoKey when none
// waits (as none does once the keyboard has gone).
uint8_t PollKey(Screen& s);
// A 175 Hz tone for 65 ms.
void ErrorBeep(Screen& s);
// The console bell (character 07h).
void ConsoleBell(Screen& s);

}  // namespace stylar
