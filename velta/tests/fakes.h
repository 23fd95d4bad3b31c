// VELTA's fakes, for its tests and its fuzz targets: the real file system
// failing chosen calls on cue, a file system held in memory, a console whose
// keys come from a script, and a system made of them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/console.h"
#include "platform/file_system.h"
#include "platform/system.h"

namespace velta::testing {

// The real file system, with one failure armed at a time.
class FaultyFileSystem final : public PosixFileSystem {
 public:
  enum class Fault {
    kNone,
    kRead,             // a read fails (EIO) once fault_after bytes have been read
    kWrite,            // a write of the output fails (ENOSPC) after fault_after bytes
    kShortWrite,       // a write of the output moves nothing after fault_after bytes
    kSync,             // every flush to disk fails (EIO)
    kClose,            // the close of the output reports EIO
    kRemove,           // an old backup ("$HP") cannot be removed (EACCES)
    kLink,             // the link that makes the backup is refused (EACCES)
    kLinkUnsupported,  // the file system has no hard links (EPERM)
    kRename,           // the rename over the chapter fails (EACCES)
  };
  static constexpr int kFaultCount = static_cast<int>(Fault::kRename) + 1;

  Fault fault = Fault::kNone;
  long fault_after = 0;     // bytes read or written before kRead or kWrite fails
  bool kernel_copy = true;  // false: CopyRange is refused, the buffer copies
  // false: nothing is flushed to disk (flushes succeed unless kSync), for
  // runs that would only wait for the disk.
  bool to_disk = true;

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

 private:
  long read_ = 0;
  long written_ = 0;
  int output_fd_ = -1;  // the first file created: the merged chapter
};

// Files held in memory by name, for runs that must not touch a disk. Reads
// come in pieces of a chosen size and can fail from an offset on; a file
// written holds a limited number of bytes. A directory exists when a file
// lies in it.
class MemoryFileSystem final : public FileSystem {
 public:
  std::size_t read_size = SIZE_MAX;        // the most bytes one read hands over
  std::size_t reads_fail_from = SIZE_MAX;  // a read or copy from this offset on fails (EIO)
  std::size_t room = SIZE_MAX;             // the most bytes a file written holds
  bool full_moves_nothing = false;         // a write with no room moves nothing, not ENOSPC
  bool kernel_copy = true;                 // false: CopyRange is refused (EXDEV)
  int changes = 0;  // creates, removes, links and renames asked for, done or not

  void Put(const std::string& path, std::string bytes) { files_[path] = std::move(bytes); }
  // The bytes of path; empty when there is no such file.
  std::string Contents(const std::string& path) const;
  // Every file's name, sorted.
  std::vector<std::string> Names() const;

  OpenedFile OpenForReading(const std::string& path) override;
  OpenedFile CreateOutput(const std::string& path, mode_t mode) override;
  IoCount Read(int fd, void* buffer, std::size_t size) override;
  IoCount Write(int fd, const void* buffer, std::size_t size) override;
  IoCount CopyRange(int in, int out, std::size_t size) override;
  void StartWriteback(int, std::uint64_t, std::uint64_t) override {}
  int Sync(int fd) override;
  int Close(int fd) override;
  int Remove(const std::string& path) override;
  int Link(const std::string& from, const std::string& to) override;
  int Rename(const std::string& from, const std::string& to) override;
  int SyncDirectoryOf(const std::string&) override { return 0; }
  bool Exists(const std::string& path) override;
  std::vector<std::string> ListDirectory(const std::string& directory) override;

 private:
  struct OpenFile {
    std::string path;
    std::size_t offset = 0;
    bool writing = false;
  };
  // The open file behind fd, or nullptr.
  OpenFile* Opened(int fd, bool writing);

  std::map<std::string, std::string> files_;
  std::map<int, OpenFile> open_;
  int next_fd_ = 3;
};

// Keys from a script; everything printed is kept.
class ScriptedConsole final : public Console {
 public:
  explicit ScriptedConsole(std::string keys = "") : keys_(std::move(keys)) {}
  void Print(std::string_view text) override { printed.append(text); }
  int Flush() override { return flush_error; }
  void FlushKeys() override { ++flushes; }
  int ReadKeyWithEcho() override;
  void EndKeys() override { keys_ended_at.push_back(next_); }
  std::size_t KeysRead() const { return next_; }

  std::string printed;
  int flush_error = 0;                     // what Flush reports: a standard output that fails
  int flushes = 0;                         // keys typed ahead dropped, that often
  std::vector<std::size_t> keys_ended_at;  // keys read at each EndKeys

 private:
  std::string keys_;
  std::size_t next_ = 0;
};

// The file system given (the real one unless another is), a scripted
// console, and standard error kept.
class FakeSystem final : public System {
 public:
  explicit FakeSystem(std::string keys = "") : console(std::move(keys)) {}
  explicit FakeSystem(FileSystem& files, std::string keys = "")
      : console(std::move(keys)), files_(&files) {}
  FileSystem& Files() override { return *files_; }
  Console& Terminal() override { return console; }
  int WriteError(std::string_view text) override {
    error.append(text);
    return 0;
  }

  ScriptedConsole console;
  std::string error;  // what was written to standard error

 private:
  PosixFileSystem real_;
  FileSystem* files_ = &real_;
};

}  // namespace velta::testing
