#pragma once
// The file list's key loop: the cursor moved over a list already drawn, the
// window scrolled one line at a time, and the chosen file opened.
#include "shell/file_list.h"
#include "shell/shell_state.h"

namespace stylar {

// Runs the list's keys until Enter or Esc. Enter opens the entry under the
// cursor as SampleFile (FileSelected tells whether that worked; its error is
// shown) and returns true; Esc puts SelectedPath back to the previous choice
// and returns false. F1 shows help topic 1; keys that do nothing beep.
bool ChooseFromList(ShellState& shell, const FileList& list);

}  // namespace stylar
