#include "shell/change_directory.h"

#include "platform/dos_codes.h"
#include "shell/check_io_result.h"
#include "shell/edit_text.h"
#include "shell/line_editor.h"
#include "shell/refresh_dir.h"
#include "shell/screens.h"
#include "toolkit/toolkit.h"

namespace stylar {

namespace {

// Without its trailing "/", except for the root, which would become empty.
Text WithoutTrailingSlash(Text dir) {
  if (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  return dir;
}

// Selects the drive of a "X:" prefix and changes to the whole path when
// anything else is given; failures are left as the pending I/O result.
void ChangeTo(ShellState& shell, const Text& path) {
  IoResult& io = shell.pc.Io();
  Text drive = DrivePart(path);
  if (!drive.empty()) io.Set(shell.files.SelectDrive(drive[0]));
  if (drive.empty() || path.size() > 2) io.Set(shell.files.ChangeDir(path));
}

void DrawDialog(Screen& s) {
  const Palette& p = s.palette;
  DrawFrame(s, 9, 7, 9, 68, p.HelpFrame, DoubleFrame);
  DrawShadow(s, 9, 7, 9, 68, ShadowSide::kRight);
  FillArea(s, 10, 8, 7, 66, p.HelpFrame, ' ');
  WriteCentred(s, 11, 2, 80, p.HelpFrame, "Enter directory path and press  \x11\xC4\xD9 ");
  DrawFrame(s, 13, 9, 3, 64, p.HelpText, SingleFrame);
  FillArea(s, 14, 10, 1, 62, p.HelpFrame, ' ');
}

}  // namespace

void ChangeDirectory(ShellState& shell) {
  Screen& s = shell.screen;
  ShowCursor(s);
  SetCursorShape(s, s.normal_shape);
  SaveArea(s, 9, 7, 10, 76, shell.buffers.notice);
  DrawDialog(s);

  Text previous = WithoutTrailingSlash(shell.CurrentDir);
  // A directory longer than the field is shown cut; left as shown, it stays
  // in force whole, so the program never changes to a path cut short. Each
  // character keeps the bytes it was drawn from, so that an edit changes to
  // the names the directory holds, UTF-8 or not.
  EditText shown = PathEditText(shell.CurrentDir);
  const bool cut = static_cast<int>(shown.shown.size()) > kEditMax;
  CutEditText(shown, kEditMax);
  EditText edited = shown;
  EditLine(shell, edited, kEditMax, 11, 14);

  HideCursor(s);
  RestoreArea(s, 9, 7, 10, 76, shell.buffers.notice);

  if (cut && edited == shown) {
    if (shell.LastEditKey == kKeyEnter) RefreshDir(shell);
    ShowStatusLine(shell);
    return;
  }

  shell.CurrentDir = WithoutTrailingSlash(EditedBytes(edited));
  if (!shell.CurrentDir.empty()) ChangeTo(shell, shell.CurrentDir);
  bool failed = CheckIoResult(shell);
  if (shell.LastEditKey == kKeyEsc) {
    shell.CurrentDir += '/';
    // A change that worked is in force; the name of the directory it led to
    // replaces a relative or empty entry, so later searches start from it.
    Text dir;
    if (!failed && shell.files.GetCurrentDir(dir) == kDosOk)
      shell.CurrentDir = dir.back() == '/' ? dir : dir + '/';
  } else if (!failed) {
    RefreshDir(shell);
  } else {
    shell.CurrentDir = previous;
    ChangeTo(shell, previous);
    // A previous directory that has gone meanwhile is not reported later
    // against some other operation; RefreshDir reads where we are.
    shell.pc.Io().Take();
    RefreshDir(shell);
  }
  ShowStatusLine(shell);
}

}  // namespace stylar
