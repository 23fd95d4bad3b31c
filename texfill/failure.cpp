/*
 * Maps an errno value to a short fixed message, with related causes sharing one wording, and falls
 * back on the system's description for the rest.
 */
#include "failure.h"

#include <cerrno>
#include <cstring>

namespace texfill {

std::string FailureText(int error) {
  switch (error) {
    case EINVAL: return "Bad file name";
    case ENOENT:  // creating a file fails so only when a directory is missing
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return "Path not found";
    case EACCES:
    case EPERM:
    case EISDIR:
    case ETXTBSY: return "Path/File access error";
    case EROFS:  // the write-protected disk
      return "Permission denied";
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return "Disk full";
    case ENXIO:
    case ENODEV:
    case ENOMEDIUM: return "Disk not ready";
    case EIO: return "Device I/O error";
    case EMFILE:
    case ENFILE: return "Too many files";
    case ENOMEM: return "Out of memory";
    default: break;
  }
  // A later strerror call may overwrite this text, so it leaves the function as a copy in the
  // returned string.
  const char* text = std::strerror(error);
  if (text == nullptr || *text == '\0') return "Device I/O error";
  return text;
}

}  // namespace texfill
