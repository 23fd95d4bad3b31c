#include "shell/file_list_view.h"

#include "platform/drawn_name.h"

namespace stylar {
namespace {

constexpr int kShown = 14;  // a name never reaches its neighbour's slot
constexpr uint8_t kCutMark = 0xAF;
constexpr int kMarkerRow = 18;

const Text kMoreMarker = Text(" \x19 [MORE] \x19 ");

}  // namespace

std::string SlotName(const std::string& name) {
  if (static_cast<int>(name.size()) <= kShown) return name;
  return name.substr(0, kShown - 1) + static_cast<char>(kCutMark);
}

void WriteEntry(ShellState& shell, const FileList& list, int entry, int x, int y, uint8_t attr) {
  WriteAt(
      shell.screen, kListTop + y - 1, kListLeft + x - 1, attr, SlotName(DrawnName(list[entry])));
}

void WriteRow(ShellState& shell, const FileList& list, int first, int y) {
  uint8_t attr = shell.screen.palette.ListAttr;
  FillArea(shell.screen, kListTop + y - 1, kListLeft, 1, kListWidth, attr, ' ');
  for (int k = 0; k < 4 && first + k < static_cast<int>(list.size()); ++k)
    WriteEntry(shell, list, first + k, 1 + kSlotWidth * k, y, attr);
}

// Long names fill the slot of the fourth column to the window's edge, so the
// whole window width scrolls (DOS names never reached its last two columns).
void ScrollList(ShellState& shell, ScrollDirection direction) {
  ScrollArea(shell.screen,
             direction,
             kListTop,
             kListLeft,
             kListLines,
             kListWidth,
             1,
             shell.screen.palette.ListAttr);
}

void ShowMarker(ShellState& shell) {
  WriteCentred(shell.screen, kMarkerRow, 1, 80, shell.screen.palette.FrameAttr, kMoreMarker);
}

void HideMarker(ShellState& shell) {
  FillArea(shell.screen, kMarkerRow, 30, 1, 20, shell.screen.palette.FrameAttr, 0xC4);
}

}  // namespace stylar
