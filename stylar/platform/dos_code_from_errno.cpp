/*
 * Translates errno values into DOS result codes; for a failed open it also looks at the file
 * system to tell a missing file from a missing directory.
 */
#include "platform/dos_code_from_errno.h"

#include <sys/stat.h>

#include <cerrno>

#include "platform/dos_codes.h"

namespace stylar {
namespace {

// The directory part of a path ("" for a bare name), without the last "/".
std::string DirectoryOf(const std::string& path) {
  std::string::size_type slash = path.rfind('/');
  // "a.txt" gives "", "/a.txt" gives "/" and "docs/a.txt" gives "docs".
  if (slash == std::string::npos) return "";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

bool IsDirectory(const std::string& path) {
  struct stat st;
  // An empty path stands for the current directory, which stat knows only as ".".
  return ::stat(path.empty() ? "." : path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

int DosCodeFromErrno(int err, bool reading) {
  switch (err) {
    case 0: return kDosGeneralFailure;  // a failure without a cause is still a failure
    case ENOENT: return kDosFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return kDosPathNotFound;
    case EMFILE:
    case ENFILE: return kDosTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EISDIR:
    case ETXTBSY: return kDosAccessDenied;
    case ENOMEM: return kDosOutOfMemory;
    case EROFS: return kDosWriteProtected;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return kDosDiskWriteError;
    case EIO: return reading ? kDosDiskReadError : kDosDiskWriteError;
    default: return kDosGeneralFailure;
  }
}

int DosCodeForOpen(int err, const std::string& path) {
  // ENOENT alone does not say which part of the path is missing, so the directory is checked. That
  // stat may overwrite errno, but err is already a copy.
  if (err == ENOENT && !IsDirectory(DirectoryOf(path))) return kDosPathNotFound;
  return DosCodeFromErrno(err, true);
}

}  // namespace stylar
