#pragma once
// A colour PC without a terminal and the toolkit's screen on it.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "support/fakes.h"
#include "toolkit/toolkit.h"

namespace stylar {

class ToolkitFixture : public ::testing::Test {
 protected:
  ToolkitFixture() : s_(pc_) { ChoosePalette(s_, 8); }

  // Rows `first`..`last`, columns `left`..`right` of the screen, one line each.
  std::string Picture(int first, int last, int left, int right) const {
    std::string out;
    for (int row = first; row <= last; ++row) out += pc_.TextAt(row, left, right - left + 1) + "\n";
    return out;
  }

  HeadlessConsole pc_;
  Screen s_;
  // As large as the program's buffer for ShowAlert and AskChoice.
  std::array<uint8_t, 2250> alert_buffer_{};
};

}  // namespace stylar
