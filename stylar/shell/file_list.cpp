/*
 * Builds the list of selectable files in two separate steps. ScanDirectory empties the list and
 * fills it in search order, dropping names by extension; SortFileList then orders it in place. A
 * caller that wants sorted names must run them in that order.
 */
#include "shell/file_list.h"

#include <utility>

#include "platform/dos_codes.h"
#include "platform/file_system.h"
#include "shell/check_io_result.h"
#include "text/text.h"

namespace stylar {
namespace {

constexpr const char* kExcludedExtensions[] = {
    ".EXE", ".COM", ".OBJ", ".TPU", ".BIN", ".OVR", ".ARC", ".ZIP", ".DTA", ".NDX", ".DAT", ".IDX",
    ".PGM", ".ZOO", ".CAL", ".GLO", ".MNU", ".INI", ".GMK", ".PIF", ".PIX", ".PIC", ".COD", ".CMP",
    ".XLT", ".FON", ".FNT", ".BTR", ".TRN", ".CNF", ".DBS", ".DRV", ".OVL", ".SCR", ".SYS", ".DYN",
    ".INC", ".WK1", ".MOD", ".PRN", ".PDF", ".PAT", ".DCT", ".MRG", ".CFG", ".DBF", ".LZH", ".PAS",
};

// Sorts the inclusive range low to high, which must hold at least one entry, by partitioning
// around its middle name and recursing into both sides.
void SortRange(FileList& list, int low, int high) {
  int i = low;
  int j = high;
  // The pivot is a copy, since the swaps below can move the entry it came from.
  std::string pivot = list[(low + high) / 2];
  do {
    while (list[i] < pivot) ++i;
    while (pivot < list[j]) --j;
    // Equal names are swapped too, so both indexes move on. With b, a, c the pivot is a: the swap
    // gives a, b, c, leaving i at 1 and j at 0.
    if (i <= j) {
      std::swap(list[i], list[j]);
      ++i;
      --j;
    }
  } while (i <= j);
  if (low < j) SortRange(list, low, j);
  if (i < high) SortRange(list, i, high);
}

}  // namespace

bool HasExcludedExtension(const std::string& name) {
  // Only the last dot counts: "A.EXE.TXT" is kept, "A.TXT.EXE" is excluded.
  std::string::size_type dot = name.rfind('.');
  if (dot == std::string::npos) return false;
  const std::string ext = name.substr(dot);
  for (const char* excluded : kExcludedExtensions)
    if (EqualIgnoreCase(ext, excluded)) return true;
  return false;
}

bool ScanDirectory(ShellState& shell, FileList& list) {
  list.clear();
  SearchRecord record;
  // Read-only and archive: ordinary files only.
  int code = shell.files.FindFirst(shell.SelectedPath, kAttrReadOnly | kAttrArchive, record);
  if (code == kDosOk) {
    do {
      if (!HasExcludedExtension(record.name)) list.push_back(std::move(record.name));
      // A full list counts as success and ends the search early.
      if (static_cast<int>(list.size()) >= kFileListMax) return true;
      code = shell.files.FindNext(record);
    } while (code == kDosOk);
    // Only a search that failed on the way, not the directory's end, is
    // reported; the names found before the failure stay listed.
    if (code == kDosNoMoreFiles) return true;
  }
  shell.pc.Io().Set(code);
  CheckIoResult(shell);
  return false;
}

void SortFileList(FileList& list) {
  // std::string compares as unsigned bytes, which is the order wanted.
  if (!list.empty()) SortRange(list, 0, static_cast<int>(list.size()) - 1);
}

}  // namespace stylar
