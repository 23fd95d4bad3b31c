#pragma once
// The fakes of Stylar's tests and fuzz targets: file systems that fail on cue
// or hold a document in memory, and the headless console (headless_console.h)
// with its scripted variant. Nothing here is linked into the program.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos_codes.h"
#include "platform/file_system.h"
#include "support/headless_console.h"
#include "support/scripted_console.h"

namespace stylar {

// The real file system with failures armed on cue, for what a real disk
// cannot be made to do on demand: a read that fails in the middle of a file,
// a file gone between the list and the choice, the current directory removed,
// a search that fails after some names. Each fault stays armed until reset.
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

// One document in memory, for what reads a document without a file: it
// opens under its name as often as asked and is also standard input; each
// handle reads from its own place, in reads of at most `chunk` bytes, and a
// read fails on request from a place of the document on. Searches find
// nothing and directories cannot be named. A call with a handle it never
// gave out, or a read of no bytes, is a fault of the caller and aborts.
class MemoryFileSystem : public FileSystem {
 public:
  // Standard input's handle.
  static constexpr int kStandardInput = 3;

  // The document `bytes` (which outlive it) under `name`.
  MemoryFileSystem(std::string_view name, std::string_view bytes, size_t chunk = SIZE_MAX)
      : name_(name), bytes_(bytes), chunk_(chunk) {}

  // Every read from byte `from` of the document on fails with `code`; one
  // that would pass it stops there.
  void FailFrom(size_t from, int code) {
    fail_from_ = from;
    failure_ = code;
  }

  int FindFirst(const std::string&, uint8_t, SearchRecord&) override { return kDosNoMoreFiles; }
  int FindNext(SearchRecord&) override { return kDosNoMoreFiles; }
  int GetCurrentDir(std::string&) override { return kDosPathNotFound; }
  int ChangeDir(const std::string&) override { return kDosPathNotFound; }
  int SelectDrive(char) override { return kDosInvalidDrive; }
  int OpenForReading(const std::string& path, int& handle) override;
  int Read(int handle, uint8_t* buffer, int size, int& count) override;
  void Close(int handle) override { At(handle); }

 private:
  // The place of a handle given out; any other aborts.
  size_t& At(int handle);

  std::string name_;
  std::string_view bytes_;
  size_t chunk_;
  size_t fail_from_ = SIZE_MAX;
  int failure_ = kDosOk;
  std::vector<size_t> at_ = {0};  // standard input's first
};

}  // namespace stylar
