#pragma once
// The width table name as typed: the length test and the ".WID" completion.
#include <string>
#include <string_view>

#include "file_system.h"

namespace facelist {

struct TableName {
  bool too_long = false;   // the file's own name has more than 8 characters before its dot
  bool completed = false;  // ".WID" was appended
  std::string path;        // the name to open
};

// Tests and completes a typed name. Parts are separated by "/", "\" and ":";
// only the last part, the file's own name, is tested and may carry the
// extension dot, so "../fonts" is completed and a long directory passes.
TableName CompleteTableName(std::string_view typed);

// For a completed name that names no file: the ordinary file in the same
// directory whose name differs only in the letter case of "WID" (the first
// in byte order if several do). Returns "" when there is none.
std::string FindCompletedInAnyCase(FileSystem& files, const std::string& completed);

}  // namespace facelist
