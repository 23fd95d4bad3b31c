#pragma once
// Lines and columns of a document as stored, for the origins its reading
// gave (offsets of the bytes characters began at), so that a user finds the
// place in an editor. Both count from 1; a line ends at a line feed; each
// character counts once: a character of several bytes in a UTF-8 document
// is one column, a byte order mark none, a carriage return or a tab one.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/file_system.h"

namespace stylar {

struct StoredPlace {
  uint64_t line = 1;
  uint64_t column = 1;
};

// Reads `path` through `files` from its first byte, no further than the
// largest of `origins` needs, and gives the place of each origin, in the
// order given, in `places`. `utf8` tells how the document was read
// (TextFile::ReadsUtf8). An origin inside a character is that character's
// place; one past the end is the place after the last character. Returns
// kDosOk, or the DOS code of the open or the read that failed, with
// `places` then empty.
int FindStoredPlaces(FileSystem& files, const std::string& path, bool utf8,
                     const std::vector<uint64_t>& origins, std::vector<StoredPlace>& places);

}  // namespace stylar
