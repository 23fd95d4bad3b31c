// The file services VELTA needs, behind one narrow interface so that tests
// can make a read, a write, a flush, a link or a rename fail on purpose.
//
// How a failure travels: every call returns its result together with the
// system's reason, the errno captured at the failing call (0 for success);
// nobody reads errno after a call has returned and nothing is thrown. The
// transfer maps a reason to VELTA's message (a DOS code shown as one
// character, "Disk full" as a write error) in one place, transfer_chapters.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace velta {

// An open file or the errno of the failed call (fd is -1 then).
struct OpenedFile {
  int fd = -1;
  int error = 0;
  mode_t mode = 0;  // permission bits of the file opened for reading
};

// The outcome of a read, write or copy: bytes moved, or the errno (count -1).
struct IoCount {
  long count = 0;
  int error = 0;
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // Opens an ordinary file for reading. Anything but a regular file (a
  // directory, a device, a pipe) is refused with EISDIR, never waited on.
  virtual OpenedFile OpenForReading(const std::string& path) = 0;
  // Creates the file empty, or empties an existing one, for writing with the
  // given permission bits. A symbolic link in its place is refused (ELOOP)
  // rather than followed, so no other file can be emptied through it; a
  // pipe or device is refused (EISDIR) without waiting for a reader.
  virtual OpenedFile CreateOutput(const std::string& path, mode_t mode) = 0;

  // One read(2) or write(2); a short count is not an error here.
  virtual IoCount Read(int fd, void* buffer, std::size_t size) = 0;
  virtual IoCount Write(int fd, const void* buffer, std::size_t size) = 0;
  // Copies up to size bytes from the current offset of in to out inside the
  // kernel; count 0 means in has ended. EXDEV, EINVAL, ENOSYS and the like
  // tell the caller to copy through a buffer instead.
  virtual IoCount CopyRange(int in, int out, std::size_t size) = 0;

  // Starts writing the given range of fd to disk without waiting, so that a
  // later Sync has less to wait for. Only a hint: failures are not reported.
  virtual void StartWriteback(int fd, std::uint64_t offset, std::uint64_t length) = 0;

  // Each returns 0 or the errno of the failure.
  virtual int Sync(int fd) = 0;
  virtual int Close(int fd) = 0;
  virtual int Remove(const std::string& path) = 0;
  virtual int Link(const std::string& from, const std::string& to) = 0;
  virtual int Rename(const std::string& from, const std::string& to) = 0;
  // Flushes the directory entries of the directory that holds path.
  virtual int SyncDirectoryOf(const std::string& path) = 0;

  // True when path names an existing entry of any kind (lstat).
  virtual bool Exists(const std::string& path) = 0;
  // Names in directory (not "." or ".."), sorted; empty when unreadable.
  virtual std::vector<std::string> ListDirectory(const std::string& directory) = 0;
};

// The real file system of this machine. Not final: the tests' faulty file
// system is this one with chosen calls failing.
class PosixFileSystem : public FileSystem {
 public:
  OpenedFile OpenForReading(const std::string& path) override;
  OpenedFile CreateOutput(const std::string& path, mode_t mode) override;
  IoCount Read(int fd, void* buffer, std::size_t size) override;
  IoCount Write(int fd, const void* buffer, std::size_t size) override;
  IoCount CopyRange(int in, int out, std::size_t size) override;
  void StartWriteback(int fd, std::uint64_t offset, std::uint64_t length) override;
  int Sync(int fd) override;
  int Close(int fd) override;
  int Remove(const std::string& path) override;
  int Link(const std::string& from, const std::string& to) override;
  int Rename(const std::string& from, const std::string& to) override;
  int SyncDirectoryOf(const std::string& path) override;
  bool Exists(const std::string& path) override;
  std::vector<std::string> ListDirectory(const std::string& directory) override;
};

// The directory that holds path: "." for a bare name, "/" for a name at the root.
std::string DirectoryOf(const std::string& path);

}  // namespace velta
