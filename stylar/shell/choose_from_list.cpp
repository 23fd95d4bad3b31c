#include "shell/choose_from_list.h"

#include "shell/check_io_result.h"
#include "shell/file_list_view.h"
#include "shell/help.h"
#include "toolkit/toolkit.h"

namespace stylar {
namespace {

// The cursor over the list: the entry it stands on (CursorEntry), and its
// place in the window, slot column x (1, 16, 31 or 46) and line y (1 to 12).
class ListChooser {
 public:
  ListChooser(ShellState& shell, const FileList& list)
      : shell_(shell),
        list_(list),
        count_(static_cast<int>(list.size())),
        rows_((count_ + 3) / 4) {}

  bool Run();

 private:
  // One rule per key; each beeps where its key cannot move the cursor.
  void Up();
  void Down();
  void Left();
  void Right();
  void Choose();
  void KeepPreviousChoice();

  // The first entry of the cursor's list row.
  int RowStart() const { return entry_ - (x_ - 1) / kSlotWidth; }
  void Draw(int y, uint8_t attr) { WriteEntry(shell_, list_, entry_, x_, y, attr); }
  void Unhighlight() { Draw(y_, shell_.screen.palette.ListAttr); }
  void ShowCursorEntry();
  void UpdateMarker();

  ShellState& shell_;
  const FileList& list_;
  const int count_;
  const int rows_;  // list rows of four entries, the last one maybe partial
  int entry_ = 0;
  int x_ = 1;
  int y_ = 1;
};

bool ListChooser::Run() {
  ShowCursorEntry();
  for (;;) {
    switch (ReadKeyValue(shell_.screen)) {
      case kKeyEsc: KeepPreviousChoice(); return false;
      case kKeyEnter: Choose(); return true;
      case kScanF1: ShowHelp(shell_, kHelpMenus); break;
      case kScanUp: Up(); break;
      case kScanDown: Down(); break;
      case kScanLeft: Left(); break;
      case kScanRight: Right(); break;
      default: ErrorBeep(shell_.screen); break;
    }
    UpdateMarker();
    ShowCursorEntry();
  }
}

void ListChooser::Up() {
  if (y_ > 1) {
    Unhighlight();
    --y_;
    entry_ -= 4;
  } else if (entry_ > 3) {
    Unhighlight();
    const int row_above = RowStart() - 4;
    ScrollList(shell_, ScrollDirection::kDown);
    WriteRow(shell_, list_, row_above, 1);
    entry_ -= 4;
  } else {
    ErrorBeep(shell_.screen);
  }
}

void ListChooser::Down() {
  const int row_below = RowStart() + 4;
  if (y_ < kListLines && entry_ + 4 <= count_ - 1) {
    Unhighlight();
    ++y_;
    entry_ += 4;
  } else if (y_ == kListLines && row_below <= count_ - 1) {
    Unhighlight();
    ScrollList(shell_, ScrollDirection::kUp);
    WriteRow(shell_, list_, row_below, kListLines);
    if (entry_ + 4 <= count_ - 1) {
      entry_ += 4;
    } else {
      // The row below is partial: land on its first entry.
      entry_ = row_below;
      x_ = 1;
    }
  } else {
    ErrorBeep(shell_.screen);
  }
}

void ListChooser::Left() {
  if (entry_ == 0) {
    ErrorBeep(shell_.screen);
    return;
  }
  Unhighlight();
  if (x_ == 1 && y_ == 1) {
    ScrollList(shell_, ScrollDirection::kDown);
    WriteRow(shell_, list_, entry_ - 4, 1);
    x_ = kLastSlotX;
  } else if (x_ > 1) {
    x_ -= kSlotWidth;
  } else {
    x_ = kLastSlotX;
    --y_;
  }
  --entry_;
}

void ListChooser::Right() {
  if (entry_ >= count_ - 1) {
    ErrorBeep(shell_.screen);
    return;
  }
  if (y_ == kListLines && x_ == kLastSlotX) {
    // The next row comes up from below; the cursor's entry moves up with it.
    ScrollList(shell_, ScrollDirection::kUp);
    WriteRow(shell_, list_, entry_ + 1, kListLines);
    Draw(y_ - 1, shell_.screen.palette.ListAttr);
  } else {
    Unhighlight();
  }
  if (x_ < kLastSlotX) {
    x_ += kSlotWidth;
  } else {
    x_ = 1;
    if (y_ < kListLines) ++y_;
  }
  ++entry_;
}

void ListChooser::Choose() {
  const std::string& name = list_[entry_];
  // The whole name is opened, however long; only screen fields cut it.
  shell_.SelectedPath = shell_.CurrentDir + name;
  if (shell_.SampleFile.IsOpen()) shell_.SampleFile.Close();
  shell_.SampleFile.Assign(shell_.SelectedPath);
  shell_.SampleFile.Reset();
  // A failed open names the file just chosen, not the choice before it; the
  // shell's choice itself changes only after a successful open.
  const Text previous = shell_.SelectedName;
  shell_.SelectedName = name;
  shell_.FileSelected = !CheckIoResult(shell_);
  shell_.SelectedName = previous;
}

void ListChooser::KeepPreviousChoice() {
  shell_.SelectedPath = shell_.CurrentDir + shell_.SelectedName;
}

void ListChooser::ShowCursorEntry() {
  Draw(y_, shell_.screen.palette.ListHighlight);
  SetOutputPos(shell_.screen, y_, x_);
}

// The marker stays while rows lie below the window; it goes when the cursor
// reaches the last row on line 12 and comes back on line 1.
void ListChooser::UpdateMarker() {
  if (count_ <= kPageEntries) return;
  const int list_row = entry_ / 4 + 1;
  if (y_ == kListLines && list_row == rows_) HideMarker(shell_);
  if (y_ == 1 && rows_ - list_row > 11) ShowMarker(shell_);
}

}  // namespace

bool ChooseFromList(ShellState& shell, const FileList& list) {
  return ListChooser(shell, list).Run();
}

}  // namespace stylar
