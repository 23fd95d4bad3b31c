#pragma once
// A shell on the headless console over a fresh directory of files, as the
// file list finds it from the main screen's pull-down.
#include <cstdio>
#include <string>

#include "shell/shell_state.h"
#include "suite_test/temp_folder.h"
#include "support/fakes.h"
#include "toolkit/toolkit.h"

namespace stylar {

class SelectFixture {
 public:
  SelectFixture() : shell_(pc_, files_), dir_(scratch_.Path()) {
    DetectDisplay(shell_.screen);
    ChoosePalette(shell_.screen, pc_.DisplayCode());
    shell_.CurrentDir = dir_ + "/";
    shell_.SelectedName = "*.*";
    shell_.SelectedPath = shell_.CurrentDir + "*.*";
    shell_.MainScreenUp = true;
    shell_.InPullDown = true;
    // A recognisable background, to see that the list restores it.
    pc_.ClearScreen({'.', 0x1E});
  }
  ~SelectFixture() {
    EXPECT_EQ(pc_.Overruns(), 0) << "the program read more keys than the script has";
  }
  std::string Write(const std::string& name, const std::string& bytes = "Some words.\r\n") {
    return scratch_.Write(name, bytes);
  }
  // Files F000.TXT, F001.TXT, ... (sorted in that order).
  void WriteNumbered(int count) {
    for (int i = 0; i < count; ++i) {
      char name[16];
      std::snprintf(name, sizeof name, "F%03d.TXT", i);
      Write(name);
    }
  }

  ScriptedConsole pc_;
  FaultyFileSystem files_;
  ShellState shell_;
  // The status line shows its path, which must fit.
  suite_test::TempFolder scratch_{suite_test::TempFolder::Mode::kStayHere,
                                  suite_test::TempFolder::Base::kShortPath};
  std::string dir_;
};

}  // namespace stylar
