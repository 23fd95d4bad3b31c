#pragma once
// Converting a Macintosh Type 1 outline (the POST resources of a printer
// font's resource fork, bare or in a Macintosh wrapper) into a PFB file or
// its hexadecimal ASCII form.

#include <cstdio>
#include <string>

#include "outcome.h"
#include "outline_mode.h"

namespace fontconv {

// Converts the outline read from `input`, from where it stands, into
// `font`: in kBinary mode a PFB file of three segments and the end marker,
// in kAscii mode the clear text with the binary part as capital hexadecimal
// digits. When `font_seekable`, a PFB's segment lengths are filled in by
// seeking back once its content is written; otherwise they are taken in a
// first pass over `input`, which must then be able to go back to where it
// stood (kNotRereadable, with nothing read or written, when it cannot).
// Returns kRefused for a malformed or truncated fork or a damaged wrapper
// (what was written stays, a patched PFB with its lengths still 0),
// kWriteFailed when `font` reports a write error, kOutOfMemory when the
// buffers cannot be had. Writes no message; a refusal's reason, in words
// for the user, goes to `reason` when that is given.
Outcome ConvertFontOutline(std::FILE* input, std::FILE* font, OutlineMode mode, bool font_seekable,
                           std::string* reason = nullptr);

// The dialogue's conversion: ConvertFontOutline, the lengths filled in by
// seeking when `font` is a regular file. A refusal writes "ERROR - INVALID
// FONT FORMAT\n" to `errors`, a write error "ERROR - CANNOT WRITE OUTPUT
// FILE\n"; kOutOfMemory is left to the caller to report.
Outcome ConvertOutline(std::FILE* fork, std::FILE* font, OutlineMode mode, std::FILE* errors);

}  // namespace fontconv
