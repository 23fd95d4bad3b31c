#pragma once
// Stand-ins for the world of a fontconv run: the real file system with
// chosen calls failing on cue, and a system whose standard streams are
// scripted and read back. For the tests and the fuzz targets alike.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "posix_file_system.h"
#include "system.h"

namespace fontconv::test {

// The real file system; a call armed with Fail fails instead.
class FaultyFileSystem : public PosixFileSystem {
 public:
  enum class Call {
    kOpenForReading,
    kOpenForWriting,
    kCreateExclusive,
    kCreateTemporary,
    kCreateUnnamed,
    kRead,
    kWrite,
    kSeek,
    kTruncate,
    kChangeMode,
    kSync,
    kClose,
    kRename,
    kRenameNoReplace,
    kLink,
    kLinkUnnamed,
    kRemove,
    kCount
  };

  // From now on `call` fails with `error`. A read or a write first lets
  // `after` more bytes through (the call that reaches the mark comes out
  // short); with `fd` given, only calls on that descriptor fail.
  void Fail(Call call, int error, long after = 0, int fd = -1);
  // Every call works again.
  void Heal();
  // A file system of exFAT's kind: no unnamed files, no rename that refuses
  // to replace, no hard links.
  void WithoutLinks();
  // How many times `call` has been made.
  int Made(Call call) const { return made_[static_cast<int>(call)]; }
  // Runs before each call that can be made to fail, to change the world
  // between two steps of a run (a file that appears meanwhile).
  std::function<void(Call)> before_call;

  OpenedFile OpenForReading(const std::string& path) override;
  OpenedFile OpenForWriting(const std::string& path, bool create) override;
  OpenedFile CreateExclusive(const std::string& path) override;
  OpenedFile CreateTemporary(const std::string& folder, std::string& name) override;
  OpenedFile CreateUnnamed(const std::string& folder) override;
  IoCount Read(int fd, void* buffer, std::size_t size) override;
  IoCount Write(int fd, const void* buffer, std::size_t size) override;
  FilePosition Seek(int fd, std::int64_t offset, int whence) override;
  int Truncate(int fd) override;
  int ChangeMode(int fd, mode_t mode) override;
  int Sync(int fd) override;
  int Close(int fd) override;
  int Rename(const std::string& from, const std::string& to) override;
  int RenameNoReplace(const std::string& from, const std::string& to) override;
  int Link(const std::string& from, const std::string& to) override;
  // LinkUnnamedHidden comes through here too.
  int LinkUnnamed(int fd, const std::string& path) override;
  int Remove(const std::string& path) override;

 private:
  struct Fault {
    bool armed = false;
    int error = 0;
    long after = 0;
    int fd = -1;
  };
  // The error `call` on `fd` fails with now, or 0; counts the call.
  int Failure(Call call, int fd = -1);
  // How much of `size` a read or write on `fd` may move before it fails.
  std::size_t Allowed(Call call, int fd, std::size_t size) const;
  void Moved(Call call, long count);

  std::array<Fault, static_cast<int>(Call::kCount)> faults_{};
  std::array<int, static_cast<int>(Call::kCount)> made_{};
};

// A system whose standard input holds scripted answers and whose standard
// output and error are kept for the test to read; named files are the
// real ones, through `files`.
class FakeSystem : public System {
 public:
  explicit FakeSystem(std::string_view answers = {});
  ~FakeSystem() override;
  FakeSystem(const FakeSystem&) = delete;
  FakeSystem& operator=(const FakeSystem&) = delete;

  FileSystem& Files() override { return files; }
  FileStream& Input() override { return *input_; }
  FileStream& Output() override { return *output_; }
  FileStream& Errors() override { return *errors_; }
  NodeAllocator Memory() override { return memory; }

  // What has been written to standard output and to standard error.
  std::string OutputText();
  std::string ErrorText();
  // Makes writes to standard output fail with `error` once `after` bytes
  // are in.
  void FailOutput(int error, long after = 0);
  // Standard output from now on: `fd` (kept open by the caller), or -1 for
  // one that was closed when the program started.
  void UseOutput(int fd);

  FaultyFileSystem files;
  NodeAllocator memory;

 private:
  FaultyFileSystem streams_;  // under the standard streams
  int fds_[3] = {-1, -1, -1};
  int output_fd_ = -1;
  std::unique_ptr<FileStream> input_;
  std::unique_ptr<FileStream> output_;
  std::unique_ptr<FileStream> errors_;
};

}  // namespace fontconv::test
