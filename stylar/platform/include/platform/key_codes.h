#pragma once
// The keyboard as DOS delivers it: a plain key is one byte; an extended key is
// a 0 byte followed by its PC scan code. A key value, which the program's key
// loops work on, is the byte of a plain key or the scan code of an extended one.
#include <cstdint>
#include <string>

namespace stylar {

// One byte of the keyboard, as the PC's keyboard gives it.
struct KeyByte {
  uint8_t byte = 0;
  // The UTF-8 bytes of the character this byte was typed as, when the
  // terminal sent it as a sequence of two to four bytes; empty otherwise.
  std::string typed;
  // The keyboard has gone (the terminal's input ended): no key came and none
  // will. `byte` is then Esc, so that a key loop that leaves on Esc leaves.
  bool ended = false;
};

// Plain keys, by their byte.
constexpr uint8_t kKeyCtrlC = 3;  // Ctrl-Break, when it is read as a key
constexpr uint8_t kKeyBackspace = 8;
constexpr uint8_t kKeyTab = 9;
constexpr uint8_t kKeyEnter = 13;
constexpr uint8_t kKeyEsc = 27;

// The byte that announces an extended key.
constexpr uint8_t kExtendedKey = 0;
// What a poll of the keyboard answers when no key is waiting.
constexpr uint8_t kNoKey = 0xFF;

// Extended keys, by their scan code.
constexpr uint8_t kScanCtrlBreak = 0;
constexpr uint8_t kScanCtrlAt = 3;  // Ctrl-@ (Ctrl-Space)
constexpr uint8_t kScanF1 = 59;
constexpr uint8_t kScanF2 = 60;
constexpr uint8_t kScanF3 = 61;
constexpr uint8_t kScanF4 = 62;
constexpr uint8_t kScanF5 = 63;
constexpr uint8_t kScanF6 = 64;
constexpr uint8_t kScanF7 = 65;
constexpr uint8_t kScanF8 = 66;
constexpr uint8_t kScanF9 = 67;
constexpr uint8_t kScanF10 = 68;
constexpr uint8_t kScanHome = 71;
constexpr uint8_t kScanUp = 72;
constexpr uint8_t kScanPgUp = 73;
constexpr uint8_t kScanLeft = 75;
constexpr uint8_t kScanRight = 77;
constexpr uint8_t kScanEnd = 79;
constexpr uint8_t kScanDown = 80;
constexpr uint8_t kScanPgDn = 81;
constexpr uint8_t kScanIns = 82;
constexpr uint8_t kScanDel = 83;
constexpr uint8_t kScanCtrlEnd = 117;
constexpr uint8_t kScanF11 = 133;
constexpr uint8_t kScanF12 = 134;

}  // namespace stylar
