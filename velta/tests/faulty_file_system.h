// The real file system with one failure armed on demand, for the failures
// that cannot be made on a real disk.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/file_system.h"

namespace velta::testing {

// The real file system, with one failure armed at a time.
class FaultyFileSystem final : public FileSystem {
 public:
  enum class Fault {
    kNone,
    kRead,
    kWrite,
    kShortWrite,
    kSync,
    kClose,
    kRemove,
    kLink,
    kLinkUnsupported,
    kRename
  };
  Fault fault = Fault::kNone;
  long fault_after = 0;     // bytes read or written before kRead or kWrite fails
  bool kernel_copy = true;  // false: CopyRange is refused, the buffer copies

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

 private:
  long read_ = 0;
  long written_ = 0;
  int output_fd_ = -1;
};

}  // namespace velta::testing
