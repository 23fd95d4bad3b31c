#pragma once
// Choosing the document: the search notice, the four-column file list and
// opening the chosen file as the shell's SampleFile.
#include <string>

#include "shell/file_list.h"
#include "toolkit/shell_state.h"

namespace stylar {

// Searches the current directory, shows the list and lets the user choose.
// On Enter opens the chosen file (SampleFile, FileSelected, the status line
// and the path parts); on Esc keeps the previous choice. Errors are shown in
// their boxes; the screen is restored before it returns.
void SelectFile(ShellState& shell);

// The list's key loop over a list already drawn; true when Enter chose an
// entry (then opened as in SelectFile), false on Esc.
bool ChooseFromList(ShellState& shell, const FileList& list);

// The name as a list slot shows it: whole when it fits 14 cells, else its
// first 13 characters and a "»" (AFh) that marks it cut.
std::string SlotName(const std::string& name);

}  // namespace stylar
