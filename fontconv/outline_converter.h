#pragma once
// Converting a Macintosh Type 1 outline (the POST resources of a printer
// font's resource fork) into a PFB file or its hexadecimal ASCII form.

#include <cstdio>

#include "outcome.h"

namespace fontconv {

enum class OutlineMode { kBinary, kAscii };

// Converts the resource fork read from `fork` into `font`: in Binary mode a
// PFB file of three segments and the end marker, in Ascii mode the clear
// text with the binary part as capital hexadecimal digits. `fork` must be
// seekable, and so must `font` in Binary mode. A malformed or truncated
// fork writes "ERROR - INVALID FONT FORMAT\n" to `errors` and returns
// Refused, leaving what was written so far; a write error on `font` writes
// "ERROR - CANNOT WRITE OUTPUT FILE\n" and returns WriteFailed.
Outcome ConvertOutline(std::FILE* fork, std::FILE* font, OutlineMode mode, std::FILE* errors);

}  // namespace fontconv
