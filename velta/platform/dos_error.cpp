#include "platform/dos_error.h"

#include <cerrno>

namespace velta {

int DosErrorCode(int error_number, bool missing_directory) {
  switch (error_number) {
    case ENOENT: return missing_directory ? 3 : 2;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return 3;
    case EMFILE:
    case ENFILE: return 4;
    case EACCES:
    case EPERM:
    case EISDIR:
    case ETXTBSY:
    case EROFS: return 5;
    case ENOMEM: return 8;
    default: return 31;
  }
}

bool IsDiskFull(int error_number) {
  return error_number == ENOSPC || error_number == EDQUOT || error_number == EFBIG;
}

}  // namespace velta
