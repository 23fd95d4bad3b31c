/*
 * Checks that RefreshDir rebuilds the directory names from the working directory while the flag
 * for a document chosen earlier stays set.
 */
#include "shell/refresh_dir.h"

#include <gtest/gtest.h>

#include "suite_test/temp_folder.h"
#include "support/fakes.h"

namespace stylar {
namespace {

TEST(RefreshDirTest, ResetsNamesButNotTheChosenDocument) {
  suite_test::TempFolder dir{suite_test::TempFolder::Mode::kEnter};
  HeadlessConsole pc;
  ShellState shell(pc, PosixFileSystem());
  // Stale values go in first, so that a name left alone or a flag cleared would show.
  shell.FileSelected = true;
  shell.SelectedName = "doc.txt";
  RefreshDir(shell);
  EXPECT_EQ(shell.CurrentDir, dir.Path() + "/");
  EXPECT_EQ(shell.PathDir, dir.Path() + "/");
  EXPECT_EQ(shell.SelectedName, "*.*");
  EXPECT_EQ(shell.SelectedPath, dir.Path() + "/*.*");
  EXPECT_EQ(shell.DriveName, "");
  EXPECT_TRUE(shell.FileSelected);
}

}  // namespace
}  // namespace stylar
