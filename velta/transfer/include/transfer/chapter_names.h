// Chapter names: completing what the user typed with the extension "CHP",
// finding the file when it carries that extension in another letter case,
// and deriving the output and backup names.
#pragma once

#include <string>
#include <string_view>

#include "platform/file_system.h"

namespace velta {

struct ChapterName {
  std::string path;     // the whole name, directories included
  std::size_t dot = 0;  // index of the extension dot in path
};

// If the file's own name (after the last "/") has a dot among its last four
// characters, the characters after the last such dot become "CHP";
// otherwise ".CHP" is appended. The typed letters keep their case.
ChapterName CompleteName(std::string_view typed);

// The name with the three characters after its extension dot replaced by
// extension ("$$$", "$HP").
std::string WithExtension(const ChapterName& name, std::string_view extension);

// The completed name when such an entry exists; otherwise the first entry
// of its directory (in name order) that differs from it only in the letter
// case of the extension; otherwise the completed name unchanged, which then
// fails to open as not found.
ChapterName FindChapter(FileSystem& files, const ChapterName& completed);

}  // namespace velta
