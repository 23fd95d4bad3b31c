// The DOS result codes that VELTA's messages tell apart.
#pragma once

namespace velta {

// What DOS reported for a failed open or create. The messages show a code as
// one character, '0' plus the code.
enum class DosCode : int {
  kFileNotFound = 2,
  kPathNotFound = 3,
  kTooManyOpenFiles = 4,
  kAccessDenied = 5,
  kInsufficientMemory = 8,
  kGeneralFailure = 31,
};

}  // namespace velta
