#include "shell/select_file.h"

#include "shell/screens.h"
#include "toolkit/path_parts.h"
#include "toolkit/toolkit.h"

namespace stylar {
namespace {

// The list window: screen columns 12 to 70, rows 6 to 17.
constexpr int kLeft = 12;
constexpr int kTop = 6;
constexpr int kRight = 70;
constexpr int kLines = 12;
constexpr int kWidth = kRight - kLeft + 1;
constexpr int kSlot = 15;  // window columns 1, 16, 31 and 46
constexpr int kLastSlotX = 1 + 3 * kSlot;
constexpr int kShown = 14;  // a name never reaches its neighbour's slot
constexpr int kPageEntries = 4 * kLines;
constexpr uint8_t kCutMark = 0xAF;

const Text kMoreMarker = Text(" \x19 [MORE] \x19 ");

void WriteEntry(ShellState& shell, const FileList& list, int entry, int x, int y, uint8_t attr) {
  WriteAt(shell.screen, kTop + y - 1, kLeft + x - 1, attr, SlotName(list[entry]));
}

// Writes the list row whose first entry is `first` on window line `y`.
void WriteRow(ShellState& shell, const FileList& list, int first, int y) {
  uint8_t attr = shell.screen.palette.ListAttr;
  FillArea(shell.screen, kTop + y - 1, kLeft, 1, kWidth, attr, ' ');
  for (int k = 0; k < 4 && first + k < static_cast<int>(list.size()); ++k)
    WriteEntry(shell, list, first + k, 1 + kSlot * k, y, attr);
}

// Long names fill the slot of the fourth column to the window's edge, so the
// whole window width scrolls (DOS names never reached its last two columns).
void ScrollList(ShellState& shell, ScrollDirection direction) {
  ScrollArea(
      shell.screen, direction, kTop, kLeft, kLines, kWidth, 1, shell.screen.palette.ListAttr);
}

void ShowMarker(ShellState& shell) {
  WriteCentred(shell.screen, 18, 1, 80, shell.screen.palette.FrameAttr, kMoreMarker);
}

void HideMarker(ShellState& shell) {
  FillArea(shell.screen, 18, 30, 1, 20, shell.screen.palette.FrameAttr, 0xC4);
}

void OpenChosen(ShellState& shell, const std::string& name) {
  // The whole name is opened, however long; only screen fields cut it.
  shell.SelectedPath = shell.CurrentDir + name;
  if (shell.SampleFile.IsOpen()) shell.SampleFile.Close();
  shell.SampleFile.Assign(shell.SelectedPath);
  shell.SampleFile.Reset();
  // A failed open names the file just chosen, not the choice before it; the
  // shell's choice itself changes only after a successful open.
  const Text previous = shell.SelectedName;
  shell.SelectedName = name;
  shell.FileSelected = !CheckIoResult(shell);
  shell.SelectedName = previous;
}

}  // namespace

std::string SlotName(const std::string& name) {
  if (static_cast<int>(name.size()) <= kShown) return name;
  return name.substr(0, kShown - 1) + static_cast<char>(kCutMark);
}

bool ChooseFromList(ShellState& shell, const FileList& list) {
  Screen& s = shell.screen;
  const Palette& p = s.palette;
  const int count = static_cast<int>(list.size());
  const int rows = (count + 3) / 4;
  int entry = 0;  // CursorEntry
  int x = 1;
  int y = 1;
  WriteEntry(shell, list, entry, x, y, p.ListHighlight);
  SetOutputPos(s, y, x);
  for (;;) {
    uint8_t key = ReadKeyValue(s);
    const int row_start = entry - (x - 1) / kSlot;
    switch (key) {
      case kKeyEsc: shell.SelectedPath = shell.CurrentDir + shell.SelectedName; return false;
      case kKeyEnter: OpenChosen(shell, list[entry]); return true;
      case kScanF1: ShowHelp(shell, 1); break;
      case kScanUp:
        if (y > 1) {
          WriteEntry(shell, list, entry, x, y, p.ListAttr);
          --y;
          entry -= 4;
        } else if (entry > 3) {
          WriteEntry(shell, list, entry, x, y, p.ListAttr);
          ScrollList(shell, ScrollDirection::kDown);
          WriteRow(shell, list, row_start - 4, 1);
          entry -= 4;
        } else {
          ErrorBeep(s);
        }
        break;
      case kScanDown:
        if (y < kLines && entry + 4 <= count - 1) {
          WriteEntry(shell, list, entry, x, y, p.ListAttr);
          ++y;
          entry += 4;
        } else if (y == kLines && row_start + 4 <= count - 1) {
          WriteEntry(shell, list, entry, x, y, p.ListAttr);
          ScrollList(shell, ScrollDirection::kUp);
          WriteRow(shell, list, row_start + 4, kLines);
          if (entry + 4 <= count - 1) {
            entry += 4;
          } else {
            // The row below is partial: land on its first entry.
            entry = row_start + 4;
            x = 1;
          }
        } else {
          ErrorBeep(s);
        }
        break;
      case kScanLeft:
        if (entry > 0) {
          WriteEntry(shell, list, entry, x, y, p.ListAttr);
          if (x == 1 && y == 1) {
            ScrollList(shell, ScrollDirection::kDown);
            WriteRow(shell, list, entry - 4, 1);
            x = kLastSlotX;
          } else if (x > 1) {
            x -= kSlot;
          } else {
            x = kLastSlotX;
            --y;
          }
          --entry;
        } else {
          ErrorBeep(s);
        }
        break;
      case kScanRight:
        if (entry < count - 1) {
          int old_y = y;
          if (y == kLines && x == kLastSlotX) {
            ScrollList(shell, ScrollDirection::kUp);
            WriteRow(shell, list, entry + 1, kLines);
            old_y = y - 1;
          }
          WriteEntry(shell, list, entry, x, old_y, p.ListAttr);
          if (x < kLastSlotX) {
            x += kSlot;
          } else {
            x = 1;
            if (y < kLines) ++y;
          }
          ++entry;
        } else {
          ErrorBeep(s);
        }
        break;
      default: ErrorBeep(s); break;
    }
    if (count > kPageEntries) {
      const int list_row = entry / 4 + 1;
      if (y == kLines && list_row == rows) HideMarker(shell);
      if (y == 1 && rows - list_row > 11) ShowMarker(shell);
    }
    WriteEntry(shell, list, entry, x, y, p.ListHighlight);
    SetOutputPos(s, y, x);
  }
}

void SelectFile(ShellState& shell) {
  Screen& s = shell.screen;
  const Palette& p = s.palette;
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
  const uint8_t saved_attr = s.textAttr;
  if (!list.empty()) {
    SortFileList(list);
    DrawFrame(s, 5, 10, 14, 62, p.BarAttr, SingleFrame);
    DrawShadow(s, 5, 10, 14, 62, ShadowSide::kRight);
    WriteCentred(s, 5, 1, 80, p.BarAttr, Text(" Select Document File "));
    SetConsoleWindow(s, kTop, kLeft, kTop + kLines - 1, kRight);
    s.textAttr = p.ListAttr;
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
  s.textAttr = saved_attr;
  SetConsoleWindow(s, 1, 1, kScreenRows, kScreenCols);
  RestoreArea(s, 2, 1, 23, 80, shell.buffers.large);
  if (shell.FileSelected) {
    ShowStatusLine(shell);
    SplitPath(shell.SelectedPath, shell.PathDir, shell.PathName, shell.PathExt);
    shell.SelectedName = shell.PathName + shell.PathExt;
  }
}

}  // namespace stylar
