#pragma once
// The headless PC with a user who types only when the program waits for a
// key: nothing is waiting when the program polls or empties the keyboard,
// unless the test lets keys be typed ahead.
#include "support/headless_console.h"

namespace stylar {

class ScriptedConsole : public HeadlessConsole {
 public:
  using HeadlessConsole::HeadlessConsole;
  bool KeyWaiting() override { return type_ahead && HeadlessConsole::KeyWaiting(); }
  bool type_ahead = false;
};

}  // namespace stylar
