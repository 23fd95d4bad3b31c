/*
 * Checks how errno values are turned into the DOS codes that the messages show, and which of them
 * count as a full disk. DosErrorCode also takes a flag for a missing directory, because ENOENT
 * alone cannot tell a missing file from a missing path.
 */
#include "platform/dos_error.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace velta {
namespace {

// Only ENOENT is tried with both values of the flag. EIO and 0 both give the general failure code.
TEST(DosErrorCode, NamesEachErrnoAsTheMessagesTellThemApart) {
  struct Case {
    int error_number;
    bool missing_directory;
    DosCode code;
  } const cases[] = {
      {ENOENT, false, DosCode::kFileNotFound},
      {ENOENT, true, DosCode::kPathNotFound},
      {ENOTDIR, false, DosCode::kPathNotFound},
      {ENAMETOOLONG, false, DosCode::kPathNotFound},
      {ELOOP, false, DosCode::kPathNotFound},
      {EMFILE, false, DosCode::kTooManyOpenFiles},
      {ENFILE, false, DosCode::kTooManyOpenFiles},
      {EACCES, false, DosCode::kAccessDenied},
      {EPERM, false, DosCode::kAccessDenied},
      {EISDIR, false, DosCode::kAccessDenied},
      {ETXTBSY, false, DosCode::kAccessDenied},
      {EROFS, false, DosCode::kAccessDenied},
      {ENOMEM, false, DosCode::kInsufficientMemory},
      {EIO, false, DosCode::kGeneralFailure},
      {0, false, DosCode::kGeneralFailure},  // never taken for success
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DosErrorCode(c.error_number, c.missing_directory), c.code)
        << std::strerror(c.error_number) << (c.missing_directory ? ", directory missing" : "");
  }
}

TEST(DosErrorCode, DiskFullIsAWriteFailure) {
  // An exhausted quota and a file over the size limit count as full too, while EIO does not.
  for (const int error_number : {ENOSPC, EDQUOT, EFBIG}) EXPECT_TRUE(IsDiskFull(error_number));
  for (const int error_number : {EIO, EACCES, 0}) EXPECT_FALSE(IsDiskFull(error_number));
}

}  // namespace
}  // namespace velta
