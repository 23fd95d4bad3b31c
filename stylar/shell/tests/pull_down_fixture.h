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
  PullDownFixture() : shell_(pc_, files_) {
    ChoosePalette(shell_.screen, 8);
    RefreshDir(shell_);
    shell_.MainScreenUp = true;
    shell_.InPullDown = true;
  }

  // Dialogs and the status line show its path, which must fit them.
  suite_test::TempFolder dir_{suite_test::TempFolder::Mode::kEnter,
                              suite_test::TempFolder::Base::kShortPath};
  ScriptedConsole pc_;
  FaultyFileSystem files_;
  ShellState shell_;
};

}  // namespace stylar
