// DOS error codes as VELTA's messages know them, derived from errno.
#pragma once

namespace velta {

// The DOS code an open or create failure shows: 2 not found, 3 path not
// found, 4 too many open files, 5 access denied, 31 (general failure) for
// anything else. Never 0. A missing file whose directory is missing too is 3;
// missing_directory says so (the caller has looked).
int DosErrorCode(int error_number, bool missing_directory);

// True for the errno values that mean the disk is full: VELTA treats them as
// a write failure wherever they happen.
bool IsDiskFull(int error_number);

}  // namespace velta
