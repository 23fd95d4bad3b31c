#pragma once
// The file services calendar needs: one output file, opened, emptied,
// written and closed, behind a narrow interface so that tests and the fuzz
// target can make any step fail.
//
// How a failure travels: every call returns the errno value captured at the
// failing system call (0 for success); nobody reads errno afterwards and
// nothing is thrown. The run maps a reason to the program's own message.
#include <string>
#include <string_view>

namespace calendar {

// An open file, or the errno of the failed open (fd is -1 then).
struct OpenedFile {
  int fd = -1;
  int error = 0;
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // Opens name for writing, creating it empty when missing. An existing file
  // keeps its content until Empty, so that a refused calendar loses nothing.
  virtual OpenedFile OpenForWriting(const std::string& name) = 0;

  // Drops the content of the open file, where it has any to drop (a device
  // or a pipe has none). Returns 0 or the errno.
  virtual int Empty(int fd) = 0;

  // Writes all of bytes after what was written before; returns 0 or the
  // errno of the write that failed (what went before it stays written).
  virtual int Write(int fd, std::string_view bytes) = 0;

  // Closes the file; returns 0 or the errno, which may report a failure to
  // store what was written. The descriptor is gone either way.
  virtual int Close(int fd) = 0;
};

// The file system of this machine.
class PosixFileSystem : public FileSystem {
 public:
  OpenedFile OpenForWriting(const std::string& name) override;
  int Empty(int fd) override;
  int Write(int fd, std::string_view bytes) override;
  int Close(int fd) override;
};

}  // namespace calendar
