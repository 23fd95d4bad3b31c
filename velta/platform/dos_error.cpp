/*
 * Sorts errno values into the few DOS codes that messages show and, separately, tells whether one
 * means a full disk.
 */
#include "platform/dos_error.h"

#include <cerrno>

namespace velta {

DosCode DosErrorCode(int error_number, bool missing_directory) {
  switch (error_number) {
    case ENOENT: return missing_directory ? DosCode::kPathNotFound : DosCode::kFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return DosCode::kPathNotFound;
    case EMFILE:
    case ENFILE: return DosCode::kTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EISDIR:
    case ETXTBSY:
    case EROFS: return DosCode::kAccessDenied;
    case ENOMEM: return DosCode::kInsufficientMemory;
    // ENOSPC lands here too, so only IsDiskFull can tell a full disk from other failures.
    default: return DosCode::kGeneralFailure;
  }
}

bool IsDiskFull(int error_number) {
  return error_number == ENOSPC || error_number == EDQUOT || error_number == EFBIG;
}

}  // namespace velta
