#pragma once
// The real file system with failures armed on cue, for what a real disk
// cannot be made to do on demand: a read that fails in the middle of a file,
// a file gone between the list and the choice, the current directory removed,
// a search that fails after some names. Each fault stays armed until reset.
#include <set>
#include <string>

#include "platform/dos_codes.h"
#include "platform/file_system.h"

namespace stylar {

class FaultyFileSystem : public FileSystem {
 public:
  explicit FaultyFileSystem(FileSystem& real = PosixFileSystem()) : real_(real) {}

  // Once this many bytes have been read, from any file, every read fails
  // with `read_error` (-1: reads never fail).
  long read_fails_after = -1;
  int read_error = kDosDiskReadError;
  // After this many names a search has found, FindNext fails with
  // `search_error` (-1: searches never fail).
  int search_fails_after = -1;
  int search_error = kDosDiskReadError;
  // Paths, as the program opens them, that open as not found.
  std::set<std::string> vanished;
  // A directory that is gone (with everything under it) while it may still
  // be the current one: it cannot be searched, changed to or read from, and
  // the current directory cannot be named while it is inside it.
  std::string removed_dir;

  int FindFirst(const std::string& pattern, uint8_t mask, SearchRecord& record) override;
  int FindNext(SearchRecord& record) override;
  int GetCurrentDir(std::string& dir) override;
  int ChangeDir(const std::string& path) override;
  int SelectDrive(char letter) override { return real_.SelectDrive(letter); }
  int OpenForReading(const std::string& path, int& handle) override;
  int Read(int handle, uint8_t* buffer, int size, int& count) override;
  void Close(int handle) override { real_.Close(handle); }

  long BytesRead() const { return bytes_read_; }

 private:
  // True when `path` (relative ones from the real current directory) lies in
  // the removed directory.
  bool Removed(const std::string& path);
  int CountFound(int code);

  FileSystem& real_;
  long bytes_read_ = 0;
  int found_ = 0;
};

}  // namespace stylar
