#pragma once
// The directory dialog opened over a document already chosen, with the
// keys that edit its field.
#include <string>

#include "pull_down_fixture.h"
#include "toolkit/toolkit.h"

namespace stylar {

inline constexpr char kShade = '\xB0';

class ChangeDirectoryTest : public PullDownFixture {
 protected:
  ChangeDirectoryTest() {
    HideCursor(shell_.screen);
    // A document chosen before the dialog opens.
    shell_.SelectedPath = dir_.Path() + "/doc.txt";
    shell_.SelectedName = "doc.txt";
    shell_.FileSelected = true;
  }
  // Replaces the field's text with `path`, then presses `last`.
  void Type(const std::string& path, uint8_t last) {
    pc_.Extended(kScanCtrlEnd).Keys(path).Key(last);
  }
  std::string Status() const { return pc_.TextAt(24, 7, 73); }
  static std::string StatusOf(const std::string& path) {
    std::string text = "Current File : " + path;
    return (text + std::string(73, ' ')).substr(0, 73);
  }
  bool ScreenHas(const std::string& text) const {
    return pc_.ScreenDump().find(text) != std::string::npos;
  }
};

}  // namespace stylar
