/*
 * Searches the directory behind a notice, then lays out the list box and leaves the key loop to
 * ChooseFromList. Two saved areas nest: the small one under the notice goes back after the search,
 * the large one under the list at the end.
 */
#include "shell/select_file.h"

#include "shell/choose_from_list.h"
#include "shell/file_list_view.h"
#include "shell/screens.h"
#include "text/path_parts.h"
#include "toolkit/toolkit.h"

namespace stylar {

void SelectFile(ShellState& shell) {
  Screen& s = shell.screen;
  const Palette& p = s.palette;
  // Blanked before the save, so that the restore at the end leaves these two fields empty.
  FillArea(s, 7, 29, 1, 51, p.WorkAttr, ' ');
  FillArea(s, 10, 29, 1, 51, p.WorkAttr, ' ');
  SaveArea(s, 2, 1, 23, 80, shell.buffers.large);
  SaveArea(s, 10, 1, 6, 80, shell.buffers.notice);
  ShowNotice(s,
             11,
             p.DialogFrame,
             static_cast<uint8_t>(p.DialogText + 0x80),
             Text("Please Wait...Finding Files"),
             SingleFrame,
             true);
  // A terminal shows screen memory only when the program waits; the notice
  // has to be seen while a large directory is searched.
  shell.pc.Delay(0);
  shell.SelectedPath = shell.CurrentDir + "*.*";
  FileList list;
  list.reserve(kFileListMax);
  bool searched = ScanDirectory(shell, list);
  RestoreArea(s, 10, 1, 6, 80, shell.buffers.notice);
  const uint8_t saved_attr = s.text_attr;
  // Entries found are listed whatever the search returned; the alert needs an empty list and a
  // search that returned true.
  if (!list.empty()) {
    SortFileList(list);
    DrawFrame(s, 5, 10, 14, 62, p.BarAttr, SingleFrame);
    DrawShadow(s, 5, 10, 14, 62, ShadowSide::kRight);
    WriteCentred(s, 5, 1, 80, p.BarAttr, Text(" Select Document File "));
    SetConsoleWindow(s, kListTop, kListLeft, kListTop + kListLines - 1, kListRight);
    s.text_attr = p.ListAttr;
    FillArea(s, 6, 11, 12, 60, p.ListAttr, ' ');
    const int first_page =
        static_cast<int>(list.size()) < kPageEntries ? static_cast<int>(list.size()) : kPageEntries;
    for (int first = 0, y = 1; first < first_page; first += 4, ++y) WriteRow(shell, list, first, y);
    if (static_cast<int>(list.size()) > kPageEntries) ShowMarker(shell);
    ChooseFromList(shell, list);
  } else if (searched) {
    ShowAlert(s,
              shell.buffers.alert,
              11,
              p.AlertFrame,
              p.AlertText,
              SingleFrame,
              Text("No text files found!"),
              true);
  }
  s.text_attr = saved_attr;
  SetConsoleWindow(s, 1, 1, kScreenRows, kScreenCols);
  RestoreArea(s, 2, 1, 23, 80, shell.buffers.large);
  // Comes after the restore, which covers row 24 and would bring the old status line back. A
  // SelectedPath of /a/doc.txt splits into /a/, doc and .txt, and SelectedName becomes doc.txt.
  if (shell.FileSelected) {
    ShowStatusLine(shell);
    SplitPath(shell.SelectedPath, shell.PathDir, shell.PathName, shell.PathExt);
    shell.SelectedName = shell.PathName + shell.PathExt;
  }
}

}  // namespace stylar
