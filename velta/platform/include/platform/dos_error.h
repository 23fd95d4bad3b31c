// DOS result codes as VELTA's messages know them, derived from errno.
#pragma once

#include "platform/dos_codes.h"

namespace velta {

// The DOS code an open or create failure shows: not found, path not found,
// too many open files, access denied, insufficient memory, or a general
// failure for anything else; never a success. A missing file whose directory
// is missing too is path not found; missing_directory says so (the caller has
// looked).
DosCode DosErrorCode(int error_number, bool missing_directory);

// True for the errno values that mean the disk is full: VELTA treats them as
// a write failure wherever they happen.
bool IsDiskFull(int error_number);

}  // namespace velta
