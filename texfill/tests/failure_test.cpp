/*
 * Checks the text FailureText gives for an errno value: several values share one message, and a
 * value without a message of its own still gets some text.
 */
#include "failure.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace texfill {
namespace {

TEST(FailureText, NamesTheCommonFailures) {
  // EROFS has a text apart from the one EACCES and EPERM share, so the two must not be merged.
  const std::pair<int, const char*> cases[] = {
      {EINVAL, "Bad file name"},
      {ENOENT, "Path not found"},
      {ENOTDIR, "Path not found"},
      {ENAMETOOLONG, "Path not found"},
      {ELOOP, "Path not found"},
      {EACCES, "Path/File access error"},
      {EPERM, "Path/File access error"},
      {EISDIR, "Path/File access error"},
      {ETXTBSY, "Path/File access error"},
      {EROFS, "Permission denied"},
      {ENOSPC, "Disk full"},
      {EDQUOT, "Disk full"},
      {EFBIG, "Disk full"},
      {ENXIO, "Disk not ready"},
      {ENODEV, "Disk not ready"},
      {ENOMEDIUM, "Disk not ready"},
      {EIO, "Device I/O error"},
      {EMFILE, "Too many files"},
  };
  for (const auto& [error, text] : cases) EXPECT_EQ(FailureText(error), text) << "errno " << error;
}

TEST(FailureText, AnyOtherFailureIsStillNamed) {
  // EAGAIN is a real errno value that is not in the table above; 99999 is far outside the usual
  // range.
  EXPECT_FALSE(FailureText(EAGAIN).empty());
  EXPECT_FALSE(FailureText(99999).empty());
}

}  // namespace
}  // namespace texfill
