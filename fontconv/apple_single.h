#pragma once
// AppleSingle and AppleDouble, versions 1 and 2: a header, a table of
// entries (id, offset, length), and the entries' data; entry 2 is the
// resource fork.

#include <string>

#include "file_source.h"
#include "fork_range.h"

namespace fontconv {

// Tells whether `file`, just started, is an AppleSingle or AppleDouble file
// and, when it is, where its resource fork lies; reads the entry table from
// `file` to find it. With the magic number but another version, no entry
// 2, an empty one, or one that points into the header and table, kDamaged,
// with its reason in `reason`.
Unwrapped FindAppleSingleFork(FileSource& file, ForkRange& range, std::string& reason);

// True when the first bytes at `prefix` carry the AppleDouble magic number.
bool IsAppleDouble(const std::uint8_t* prefix, std::size_t size);

}  // namespace fontconv
