/*
 * Carries out the FileSystem interface with direct system calls. The class keeps no data of its
 * own: an open hands its descriptor to the caller, who passes it back for reading, writing,
 * syncing and closing. Failures come back as errno values inside the results, 0 meaning success. A
 * file from CreateUnnamed has no name until LinkUnnamed or LinkUnnamedHidden gives it one.
 */
#pragma once
// The file services of this machine, through the POSIX calls.

#include "file_system.h"

namespace fontconv {

class PosixFileSystem : public FileSystem {
 public:
  OpenedFile OpenForReading(const std::string& path) override;
  OpenedFile OpenForWriting(const std::string& path, bool create) override;
  OpenedFile CreateExclusive(const std::string& path) override;
  OpenedFile CreateTemporary(const std::string& folder, std::string& name) override;
  OpenedFile CreateUnnamed(const std::string& folder) override;

  IoCount Read(int fd, void* buffer, std::size_t size) override;
  IoCount Write(int fd, const void* buffer, std::size_t size) override;
  FilePosition Seek(int fd, std::int64_t offset, int whence) override;
  FileFacts StatOpen(int fd) override;

  int Truncate(int fd) override;
  int ChangeMode(int fd, mode_t mode) override;
  int Sync(int fd) override;
  int Close(int fd) override;
  int Rename(const std::string& from, const std::string& to) override;
  int RenameNoReplace(const std::string& from, const std::string& to) override;
  int Link(const std::string& from, const std::string& to) override;
  int LinkUnnamed(int fd, const std::string& path) override;
  // Draws a new name for as long as the last one is taken, 100 times at most, then returns EEXIST.
  int LinkUnnamedHidden(int fd, const std::string& folder, std::string& name) override;
  int Remove(const std::string& path) override;
  int SyncFolder(const std::string& folder) override;

  FileFacts Stat(const std::string& path) override;
  FileFacts LinkStat(const std::string& path) override;
  int ReadLink(const std::string& path, std::string& target) override;
};

}  // namespace fontconv
