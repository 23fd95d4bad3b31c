#pragma once
// A shell with the main screen up and a pull-down open, on a headless colour
// PC, in a fresh working directory, with a file system that fails on cue
// (none is armed at first).
#include <gtest/gtest.h>

#include "shell/refresh_dir.h"
#include "shell/shell_state.h"
#include "support/faulty_file_system.h"
#include "support/scripted_console.h"
#include "support/temp_folder.h"
#include "toolkit/toolkit.h"

namespace stylar {

class PullDownFixture : public ::testing::Test {
 protected:
  PullDownFixture() : shell(pc, files) {
    ChoosePalette(shell.screen, 8);
    RefreshDir(shell);
    shell.MainScreenUp = true;
    shell.InPullDown = true;
  }

  TempFolder dir{TempFolder::Mode::kEnter};
  ScriptedConsole pc;
  FaultyFileSystem files;
  ShellState shell;
};

}  // namespace stylar
