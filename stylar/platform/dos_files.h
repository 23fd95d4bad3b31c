#pragma once
// The DOS file services the shell calls, over this system's file system:
// file search, current directory, directory and drive change. Each returns a
// DOS result code, 0 on success.
#include <cstdint>
#include <string>

namespace stylar {

// Attribute bits of a search mask and of a found file.
constexpr uint8_t kAttrReadOnly = 0x01;
constexpr uint8_t kAttrHidden = 0x02;
constexpr uint8_t kAttrSystem = 0x04;
constexpr uint8_t kAttrDirectory = 0x10;
constexpr uint8_t kAttrArchive = 0x20;

// The DOS code for an errno: see the table in the porting notes. `reading`
// chooses 100 (read) or 101 (write) for EIO. Never 0; unknown errors give 31
// (general failure), which the messages show as an unknown code.
int DosCodeFromErrno(int err, bool reading = true);
// As DosCodeFromErrno for opening `path`: ENOENT is 2 when the directory
// holding it exists and 3 when it does not.
int DosCodeForOpen(int err, const std::string& path);

// One found file: its attribute (archive for a file, directory, hidden) and
// its whole name as the directory holds it; the shell uses only the name.
struct FoundFile {
  uint8_t attr = 0;
  std::string name;
};

// Find first and next over one directory, reading it forward (never the whole
// directory at once). Ordinary files only (regular files or links to them);
// names beginning with "." are hidden and found only when the mask has
// kAttrHidden, directories only with kAttrDirectory; devices, pipes and sockets
// never. Links that go nowhere or round are skipped.
class FileSearch {
 public:
  FileSearch() = default;
  ~FileSearch();
  FileSearch(const FileSearch&) = delete;
  FileSearch& operator=(const FileSearch&) = delete;

  // `pattern` is a directory path followed by a name pattern ("dir/*.*";
  // no directory part means the current one). "*.*" and "*" match every
  // name; otherwise "*" and "?" match as in DOS, ignoring letter case.
  // Returns 0 with the first match in `found`, 18 when nothing matches, 3 when
  // the directory does not exist or is not one, or the errno's code.
  int First(const std::string& pattern, uint8_t mask, FoundFile& found);
  // The next match: 0, or 18 when there is none left.
  int Next(FoundFile& found);

 private:
  void CloseDir();
  void* dir_ = nullptr;  // DIR*
  std::string pattern_;
  uint8_t mask_ = 0;
};

// True when `name` matches the DOS pattern (see FileSearch::First).
bool MatchesPattern(const std::string& pattern, const std::string& name);

// The process's working directory into `dir`; the errno's code on failure.
int GetCurrentDir(std::string& dir);
// Changes the working directory: 0, 3 when it does not exist or is not a
// directory, 5 without permission. An empty path changes nothing (0).
int ChangeDir(const std::string& path);
// Selects a DOS drive: no drive letter names a drive here, so always 15.
int SelectDrive(char letter);

}  // namespace stylar
