#pragma once
// The DOS file services Stylar calls, behind one narrow interface so that
// tests can make a search, a directory or a read fail on cue: find first and
// next, the current directory, directory and drive change, and the opening
// and reading of a text file.
//
// How a failure travels: each call returns a DOS result code (dos_codes.h),
// kDosOk on success. The real file system turns the system's errno into that
// code at the failing call itself (dos_code_from_errno.h); nobody reads errno
// after a call has returned, and nothing is thrown. The text file leaves the
// code as the pending I/O result (io_result.h); the screen explains it in an
// error box, the report on standard error.
#include <cstdint>
#include <memory>
#include <string>

namespace stylar {

// Attribute bits of a search mask and of a found file.
constexpr uint8_t kAttrReadOnly = 0x01;
constexpr uint8_t kAttrHidden = 0x02;
constexpr uint8_t kAttrSystem = 0x04;
constexpr uint8_t kAttrDirectory = 0x10;
constexpr uint8_t kAttrArchive = 0x20;

// What the services keep of a search between its calls.
class SearchState {
 public:
  virtual ~SearchState() = default;
};

// A search record, as DOS fills the caller's: the services' own state, then
// the file found last. Only the name is used by the shell.
struct SearchRecord {
  std::unique_ptr<SearchState> state;  // empty once the search has ended
  uint8_t attr = 0;  // of the file found: kAttrArchive for a file, kAttrDirectory, kAttrHidden
  std::string name;  // its whole name, as the directory holds it
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // Starts a search: `pattern` is a directory path followed by a name
  // pattern ("dir/*.*"; no directory part means the current one). "*.*" and
  // "*" match every name; otherwise "*" and "?" match as in DOS, ignoring
  // letter case. Ordinary files only (regular files or links to them); names
  // beginning with "." are hidden and found only when `mask` has kAttrHidden,
  // directories only with kAttrDirectory; devices, pipes and sockets never;
  // links that go nowhere or round are skipped. Returns kDosOk with the first
  // match in `record`, kDosNoMoreFiles when nothing matches, kDosPathNotFound
  // when the directory does not exist or is not one, or the code of another
  // failure.
  virtual int FindFirst(const std::string& pattern, uint8_t mask, SearchRecord& record) = 0;
  // The next match into `record`: kDosOk, kDosNoMoreFiles when none is left,
  // or the code of a failure; either ends the search.
  virtual int FindNext(SearchRecord& record) = 0;

  // The current directory, whole, into `dir`.
  virtual int GetCurrentDir(std::string& dir) = 0;
  // Changes the current directory: kDosPathNotFound when it does not exist or
  // is not a directory, kDosAccessDenied without permission. An empty path
  // changes nothing.
  virtual int ChangeDir(const std::string& path) = 0;
  // Selects a DOS drive: no drive letter names a drive here, so always
  // kDosInvalidDrive.
  virtual int SelectDrive(char letter) = 0;

  // Opens an ordinary file for reading into `handle`; never waits on a pipe.
  // kDosFileNotFound, kDosPathNotFound when a directory on the way does not
  // exist, kDosAccessDenied for a directory, a special file or a file
  // without permission, kDosTooManyOpenFiles.
  virtual int OpenForReading(const std::string& path, int& handle) = 0;
  // Reads up to `size` bytes into `buffer`, `count` of them (0 at the end).
  virtual int Read(int handle, uint8_t* buffer, int size, int& count) = 0;
  virtual void Close(int handle) = 0;
};

// The file system of this machine.
FileSystem& PosixFileSystem();

// True when `name` matches the DOS pattern (see FindFirst).
bool MatchesPattern(const std::string& pattern, const std::string& name);

}  // namespace stylar
