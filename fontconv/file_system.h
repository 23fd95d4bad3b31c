#pragma once
// The file services fontconv needs, behind one narrow interface, so that
// tests can make any of them fail on purpose.
//
// How a failure travels: every call returns its result together with the
// system's reason, the errno captured at the failing call (0 for success).
// Nobody reads errno after a call has returned, and nothing is thrown. The
// layers above (the run, the dialogue, the output file) turn a reason into
// fontconv's own messages.

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace fontconv {

// What the system tells of a file.
struct FileFacts {
  int error = 0;  // 0, or the errno of the failed look
  mode_t mode = 0;
  dev_t device = 0;
  ino_t inode = 0;
  std::uint64_t size = 0;

  bool Exists() const { return error == 0; }
  bool IsRegular() const { return error == 0 && S_ISREG(mode); }
  bool IsDirectory() const { return error == 0 && S_ISDIR(mode); }
  bool IsPipe() const { return error == 0 && S_ISFIFO(mode); }
  bool IsLink() const { return error == 0 && S_ISLNK(mode); }
  bool SameFileAs(const FileFacts& other) const {
    return error == 0 && other.error == 0 && device == other.device && inode == other.inode;
  }
};

// An open descriptor, or the reason it could not be had (fd is -1 then).
struct OpenedFile {
  int fd = -1;
  int error = 0;
  FileFacts facts;   // of the file opened, when the system could tell them
  int pending = -1;  // a byte already read from a pipe to see that it has a writer
};

// Bytes moved, or the reason of the failure (count -1 then).
struct IoCount {
  long count = 0;
  int error = 0;
};

// A position in a file, or the reason it cannot be had (offset -1 then).
struct FilePosition {
  std::int64_t offset = -1;
  int error = 0;
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // Opens `path` for reading, byte for byte, without waiting: a named pipe
  // gets a second for a writer to come (ENXIO when none does). A directory
  // is refused with EISDIR, a name holding a NUL with ENOENT.
  virtual OpenedFile OpenForReading(const std::string& path) = 0;
  // Opens `path` for writing as it is, never truncated: created (0666 less
  // the umask) when `create` and it does not exist. A named pipe gets a
  // second for a reader to come (ENXIO when none does).
  virtual OpenedFile OpenForWriting(const std::string& path, bool create) = 0;
  // Creates `path`, which must not exist (EEXIST, a link included), empty,
  // with 0666 less the umask.
  virtual OpenedFile CreateExclusive(const std::string& path) = 0;
  // Creates a new file in `folder` under a hidden name of its own, which
  // goes into `name`, for reading and writing, with 0666 less the umask.
  virtual OpenedFile CreateTemporary(const std::string& folder, std::string& name) = 0;
  // Creates a file in `folder` that has no name, for reading and writing,
  // with 0666 less the umask; it vanishes with its last descriptor unless
  // LinkUnnamed names it. EOPNOTSUPP, EISDIR or EINVAL where the file
  // system or the system cannot make one that can later be named.
  virtual OpenedFile CreateUnnamed(const std::string& folder) = 0;

  // One read or write; a short count is no error here. EINTR is retried.
  virtual IoCount Read(int fd, void* buffer, std::size_t size) = 0;
  virtual IoCount Write(int fd, const void* buffer, std::size_t size) = 0;
  // As lseek: `whence` is SEEK_SET, SEEK_CUR or SEEK_END.
  virtual FilePosition Seek(int fd, std::int64_t offset, int whence) = 0;
  virtual FileFacts StatOpen(int fd) = 0;

  // Each returns 0 or the reason of the failure.
  virtual int Truncate(int fd) = 0;  // to no bytes
  virtual int ChangeMode(int fd, mode_t mode) = 0;
  virtual int Sync(int fd) = 0;
  virtual int Close(int fd) = 0;
  virtual int Rename(const std::string& from, const std::string& to) = 0;
  // As Rename, but EEXIST when `to` exists; EINVAL or ENOSYS where the file
  // system or the system has no such rename.
  virtual int RenameNoReplace(const std::string& from, const std::string& to) = 0;
  // A second name for a file; EEXIST when `to` exists; EPERM or EOPNOTSUPP
  // where the file system has no hard links.
  virtual int Link(const std::string& from, const std::string& to) = 0;
  // Gives the file of CreateUnnamed open as `fd` the name `path`: EEXIST
  // when `path` exists, and the errors of Link.
  virtual int LinkUnnamed(int fd, const std::string& path) = 0;
  // The same under a hidden name of its own in `folder`, which goes into
  // `name`.
  virtual int LinkUnnamedHidden(int fd, const std::string& folder, std::string& name) = 0;
  virtual int Remove(const std::string& path) = 0;
  // Makes the entries of `folder` last (a rename in it, for one).
  virtual int SyncFolder(const std::string& folder) = 0;

  // What `path` names, links followed; or the link itself.
  virtual FileFacts Stat(const std::string& path) = 0;
  virtual FileFacts LinkStat(const std::string& path) = 0;
  // The text of the symbolic link `path` into `target`.
  virtual int ReadLink(const std::string& path, std::string& target) = 0;
};

// The folder that holds `path`: "." for a bare name, "/" for one at the root.
std::string FolderOf(const std::string& path);

}  // namespace fontconv
