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
  SelectFixture() : shell(pc, files), dir(scratch.Path()) {
    DetectDisplay(shell.screen);
    ChoosePalette(shell.screen, pc.DisplayCode());
    shell.CurrentDir = dir + "/";
    shell.SelectedName = "*.*";
    shell.SelectedPath = shell.CurrentDir + "*.*";
    shell.MainScreenUp = true;
    shell.InPullDown = true;
    // A recognisable background, to see that the list restores it.
    pc.ClearScreen({'.', 0x1E});
  }
  ~SelectFixture() {
    EXPECT_EQ(pc.Overruns(), 0) << "the program read more keys than the script has";
  }
  std::string Write(const std::string& name, const std::string& bytes = "Some words.\r\n") {
    return scratch.Write(name, bytes);
  }
  // Files F000.TXT, F001.TXT, ... (sorted in that order).
  void WriteNumbered(int count) {
    for (int i = 0; i < count; ++i) {
      char name[16];
      std::snprintf(name, sizeof name, "F%03d.TXT", i);
      Write(name);
    }
  }

  ScriptedConsole pc;
  FaultyFileSystem files;
  ShellState shell;
  suite_test::TempFolder scratch;
  std::string dir;
};

}  // namespace stylar
