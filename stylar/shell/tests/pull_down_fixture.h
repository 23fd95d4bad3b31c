#pragma once
// A shell with the main screen up and a pull-down open, on a headless colour
// PC, in a fresh working directory, with a file system that fails on cue
// (none is armed at first).
#include <gtest/gtest.h>

#include "shell/refresh_dir.h"
#include "shell/shell_state.h"
#include "suite_test/temp_folder.h"
#include "support/fakes.h"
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

  suite_test::TempFolder dir{suite_test::TempFolder::Mode::kEnter};
  ScriptedConsole pc;
  FaultyFileSystem files;
  ShellState shell;
};

}  // namespace stylar
