#pragma once
// Stand-ins for the world of a run, shared by the tests and the fuzz target:
// files kept in memory, a file system whose chosen step fails, and a system
// with a set date and its standard streams captured.
#include <cerrno>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "file_system.h"
#include "system.h"

namespace calendar::testing {

// Files in memory, by name. Opening "" fails with ENOENT, a name that ends
// in "/" with EISDIR; anything else is created when missing.
class MemoryFileSystem : public FileSystem {
 public:
  OpenedFile OpenForWriting(const std::string& name) override;
  int Empty(int fd) override;
  int Write(int fd, std::string_view bytes) override;
  int Close(int fd) override;

  bool Has(const std::string& name) const { return files.count(name) != 0; }

  std::map<std::string, std::string> files;
  int open_count = 0;

 private:
  std::map<int, std::string> open_;  // descriptor to name
  int next_fd_ = 3;
};

// Another file system (the real one unless given), with one step failing
// on cue and every call recorded as "open NAME", "empty", "write", "close".
class FaultyFileSystem : public FileSystem {
 public:
  enum class Step { kNone, kOpen, kEmpty, kWrite, kClose };

  FaultyFileSystem() : inner_(posix_) {}
  explicit FaultyFileSystem(FileSystem& inner) : inner_(inner) {}

  OpenedFile OpenForWriting(const std::string& name) override;
  int Empty(int fd) override;
  // With kWrite, the bytes up to write_fails_after (counted over all
  // writes) still go in, and the write that reaches past them fails.
  int Write(int fd, std::string_view bytes) override;
  int Close(int fd) override;

  Step failing = Step::kNone;
  int error = EIO;
  long write_fails_after = 0;
  std::vector<std::string> calls;

 private:
  PosixFileSystem posix_;
  FileSystem& inner_;
  long written_ = 0;
};

// Today's date as set, files as given, standard output and error kept.
// A write to a stream fails with its error when that is set.
class FakeSystem : public System {
 public:
  FakeSystem(FileSystem& files, std::optional<CalendarDate> today) : files_(files), today_(today) {}

  FileSystem& Files() override { return files_; }
  std::optional<CalendarDate> Today() override { return today_; }
  int WriteOutput(std::string_view bytes) override;
  int WriteError(std::string_view bytes) override;

  std::string out;
  std::string err;
  int output_error = 0;
  int error_error = 0;

 private:
  FileSystem& files_;
  std::optional<CalendarDate> today_;
};

}  // namespace calendar::testing
