#pragma once
// The file services FACELIST needs, behind one narrow interface so that
// tests can make a read of the width table or a write of FACELIST.TXT fail
// in the middle of the file.
//
// How a failure travels: every call returns its result together with the
// system's reason, the errno captured at the failing call (0 for success);
// nobody reads errno after a call has returned and nothing is thrown. The
// run (run.cpp) maps a reason to FACELIST's message.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace facelist {

// Which file a name stands for, links followed.
struct FileIdentity {
  uint64_t device = 0;
  uint64_t inode = 0;
  bool operator==(const FileIdentity&) const = default;
};

// An open file, or the errno of the failed call (fd is -1 then).
struct OpenedFile {
  int fd = -1;
  int error = 0;
  uint64_t size = 0;  // of a file opened for reading, taken at the open
  FileIdentity identity;
};

// Bytes moved, or the errno (count -1).
struct IoCount {
  long count = 0;
  int error = 0;
};

enum class FileKind { kMissing, kRegular, kDirectory, kOther };

struct FileStatus {
  FileKind kind = FileKind::kMissing;  // also when path cannot be looked at
  FileIdentity identity;
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // Opens an ordinary file (or a link to one) for reading. Anything else is
  // refused without waiting on it: a directory with EISDIR, a device or a
  // pipe with ENXIO.
  virtual OpenedFile OpenForReading(const std::string& path) = 0;
  // One positioned read of up to size bytes at offset; count 0 at the end.
  virtual IoCount ReadAt(int fd, uint64_t offset, void* buffer, std::size_t size) = 0;

  // Creates path empty, or empties the file of that name, for writing. A
  // pipe of that name without a reader is refused (ENXIO), not waited on.
  virtual OpenedFile CreateOutput(const std::string& path) = 0;
  // One write of up to size bytes; a short count is not an error here.
  virtual IoCount Write(int fd, const void* buffer, std::size_t size) = 0;

  // 0, or the errno of the close; some file systems report a lost write
  // only here.
  virtual int Close(int fd) = 0;

  // What path names, links followed.
  virtual FileStatus Status(const std::string& path) = 0;
  // The names in directory (not "." or ".."), in byte order; empty when it
  // cannot be read.
  virtual std::vector<std::string> ListDirectory(const std::string& directory) = 0;
};

// The real file system of this machine. Not final: the tests' faulty file
// system is this one with chosen calls failing.
class PosixFileSystem : public FileSystem {
 public:
  OpenedFile OpenForReading(const std::string& path) override;
  IoCount ReadAt(int fd, uint64_t offset, void* buffer, std::size_t size) override;
  OpenedFile CreateOutput(const std::string& path) override;
  IoCount Write(int fd, const void* buffer, std::size_t size) override;
  int Close(int fd) override;
  FileStatus Status(const std::string& path) override;
  std::vector<std::string> ListDirectory(const std::string& directory) override;
};

}  // namespace facelist
