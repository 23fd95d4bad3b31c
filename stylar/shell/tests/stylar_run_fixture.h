#pragma once
// The whole program on a headless colour PC, run from a key script.
#include <gtest/gtest.h>

#include <string>

#include "shell/run_screen.h"
#include "support/fakes.h"

namespace stylar {

class StylarRunFixture : public ::testing::Test {
 protected:
  uint8_t BarAttrOf(int item) const { return pc_.AttrAt(2, 7 + 15 * item + 1); }
  // The index of the one highlighted bar item, -1 for none, -2 for several.
  int Highlighted() const {
    int found = -1;
    for (int i = 0; i < 4; ++i)
      if (BarAttrOf(i) == 0x0B) found = found == -1 ? i : -2;
    return found;
  }
  void Quit() { pc_.Key(kKeyEsc).Key('y'); }
  // The version line of the title and the exit screens, as the build sets
  // it, read from where it stands centred between columns `left` and `right`.
  std::string VersionLineAt(int row, int left, int right) const {
    const std::string line = std::string("Version ") + STYLAR_VERSION;
    const int length = static_cast<int>(line.size());
    return pc_.TextAt(row, (left + right - 1 - length) / 2 + 1, length);
  }

  ScriptedConsole pc_;
};

// The test suite of the whole-program tests.
using StylarRunTest = StylarRunFixture;

}  // namespace stylar
