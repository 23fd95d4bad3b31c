#pragma once
// The list of documents a directory offers: found by the file search, the
// excluded extensions left out, sorted by name.
#include <string>
#include <vector>

#include "shell/shell_state.h"

namespace stylar {

// The list holds at most this many names; files found beyond it are not looked at.
constexpr int kFileListMax = 512;

// Whole file names, in list order. Only the name of a search record is used.
using FileList = std::vector<std::string>;

// True when the name's extension (from its last dot, with the dot) is one of
// the program, archive and data extensions, ignoring letter case. A name
// without a dot has no extension and is never excluded.
bool HasExcludedExtension(const std::string& name);

// Searches `shell.SelectedPath` (the pattern) for ordinary files and puts
// the first 512 that are not excluded in `list`. A search error becomes the
// pending I/O result and CheckIoResult shows it (kDosNoMoreFiles at once: no
// file at all; kDosPathNotFound: a bad path); a search that fails after some
// names keeps them in the list. Returns true when the search reported no
// error.
bool ScanDirectory(ShellState& shell, FileList& list);

// Sorts ascending, byte by byte (a prefix first), by partition exchange.
void SortFileList(FileList& list);

}  // namespace stylar
