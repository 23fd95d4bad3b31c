#pragma once
// Opening the dialogue's files by the names the user typed.

#include <cstddef>
#include <cstdio>
#include <string_view>

namespace fontconv {

// Opens the file `name` for reading, byte for byte. Returns null with errno
// set when it cannot be opened, when it is a directory (EISDIR), or when
// the name holds a NUL (ENOENT).
std::FILE* OpenForRead(std::string_view name);

// True when `name` names something other than a directory that exists.
bool NamesExistingFile(std::string_view name);

// Opens `name` for writing, created or truncated to zero length. Returns
// null when it cannot be opened, and also when it is the very file that
// `input` has open (by whatever path), which is left untouched.
std::FILE* OpenForWrite(std::string_view name, std::FILE* input);

}  // namespace fontconv
