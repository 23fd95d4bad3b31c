/*
 * Reads the working directory into the shell and derives from it the drive, the path parts and a
 * wildcard selection.
 */
#include "shell/refresh_dir.h"

#include "platform/dos_codes.h"

namespace stylar {

void RefreshDir(ShellState& shell) {
  Text dir;
  if (shell.files.GetCurrentDir(dir) == kDosOk) shell.CurrentDir = dir;
  if (shell.CurrentDir.empty() || shell.CurrentDir.back() != '/') shell.CurrentDir += '/';
  // The path ends in "/" by now, so all of it goes to PathDir; name and extension come out empty
  // and are filled below.
  SplitPath(shell.CurrentDir, shell.PathDir, shell.PathName, shell.PathExt);
  shell.DriveName = DrivePart(shell.PathDir);
  shell.PathName = "*.";
  shell.PathExt = "*";
  shell.SelectedName = shell.PathName + shell.PathExt;
  shell.SelectedPath = shell.CurrentDir + shell.SelectedName;
}

}  // namespace stylar
