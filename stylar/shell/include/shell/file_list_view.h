#pragma once
// The file list's window: four name slots a line, twelve lines, the names in
// ListAttr, and the "more" marker on the frame below them.
#include <string>

#include "shell/file_list.h"
#include "shell/shell_state.h"
#include "toolkit/screen.h"

namespace stylar {

// The window: screen columns 12 to 70, rows 6 to 17.
constexpr int kListLeft = 12;
constexpr int kListTop = 6;
constexpr int kListRight = 70;
constexpr int kListLines = 12;
constexpr int kListWidth = kListRight - kListLeft + 1;
// Slots start at window columns 1, 16, 31 and 46.
constexpr int kSlotWidth = 15;
constexpr int kLastSlotX = 1 + 3 * kSlotWidth;
// Entries of one page of the window.
constexpr int kPageEntries = 4 * kListLines;

// A drawn name as a list slot shows it: whole when it fits 14 cells, else
// its first 13 characters and a "»" (AFh) that marks it cut.
std::string SlotName(const std::string& name);

// Writes entry `entry`, drawn (DrawnName), in the slot at window column `x`,
// line `y`, in attr.
void WriteEntry(ShellState& shell, const FileList& list, int entry, int x, int y, uint8_t attr);
// Writes the list row whose first entry is `first` on window line `y`, in
// ListAttr, blanking the line first.
void WriteRow(ShellState& shell, const FileList& list, int first, int y);
// Scrolls the whole window one line.
void ScrollList(ShellState& shell, ScrollDirection direction);
// The marker " ↓ [MORE] ↓ " centred on row 18, and the frame line in its place.
void ShowMarker(ShellState& shell);
void HideMarker(ShellState& shell);

}  // namespace stylar
