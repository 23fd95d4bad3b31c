// The file system over this system's calls. A search reads its directory
// whole and sorts the names first, so that it returns them in byte order of
// the name: a caller that stops after some number of files keeps the first
// names, not those the directory happens to hold first.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/dos_code_from_errno.h"
#include "platform/dos_codes.h"
#include "platform/file_system.h"

namespace stylar {
namespace {

char FoldAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

bool Match(const char* p, const char* n) {
  // Iterative glob with one backtrack point: linear enough for file names.
  const char* star = nullptr;
  const char* resume = nullptr;
  while (*n) {
    if (*p == '*') {
      star = p++;
      resume = n;
    } else if (*p == '?' || (*p && FoldAscii(*p) == FoldAscii(*n))) {
      ++p;
      ++n;
    } else if (star) {
      p = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  while (*p == '*') ++p;
  return *p == '\0';
}

// The names of a directory that match a search, sorted, and the next one to
// return. Only the names are sorted; what each one is (file, directory, link)
// is found as it is returned, so that a caller that stops early stats no more.
class DirectorySearch : public SearchState {
 public:
  struct Entry {
    std::string name;
    unsigned char type;  // the directory's own d_type
  };
  // `last_code` ends the search once the entries are returned: kDosNoMoreFiles,
  // or the code of a read that failed after them.
  DirectorySearch(DIR* dir, std::vector<Entry> entries, uint8_t mask, int last_code)
      : dir_(dir), entries_(std::move(entries)), mask_(mask), last_code_(last_code) {}
  ~DirectorySearch() override { ::closedir(dir_); }
  DirectorySearch(const DirectorySearch&) = delete;
  DirectorySearch& operator=(const DirectorySearch&) = delete;

  // The next match into `record`: kDosOk, or the last code.
  int Next(SearchRecord& record);

 private:
  DIR* dir_;  // kept open for the stats of the links found
  std::vector<Entry> entries_;
  std::size_t next_ = 0;
  uint8_t mask_;
  int last_code_;
};

// Reads the names of `dir` that a search for `pattern` with `mask` may
// return, sorted byte by byte. Returns kDosNoMoreFiles, or the code of a read
// that failed, with the names read before it.
int ReadMatchingNames(DIR* dir, const std::string& pattern, uint8_t mask,
                      std::vector<DirectorySearch::Entry>& entries) {
  for (;;) {
    errno = 0;
    struct dirent* entry = ::readdir(dir);
    if (entry == nullptr) break;
    const char* name = entry->d_name;
    if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) continue;
    if (name[0] == '.' && !(mask & kAttrHidden)) continue;
    if (!MatchesPattern(pattern, name)) continue;
    entries.push_back({name, entry->d_type});
  }
  const int code = errno == 0 ? kDosNoMoreFiles : DosCodeFromErrno(errno, true);
  // std::string compares as unsigned bytes, a prefix first.
  std::sort(
      entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
  return code;
}

int DirectorySearch::Next(SearchRecord& record) {
  while (next_ < entries_.size()) {
    Entry& entry = entries_[next_++];
    uint8_t attr = entry.name[0] == '.' ? kAttrHidden : 0;
    // The directory's own type saves a stat for plain files and
    // directories; links (and file systems that do not tell) are followed
    // by stat, so that a dangling or circular link fails and is skipped.
    unsigned char type = entry.type;
    if (type == DT_LNK || type == DT_UNKNOWN) {
      struct stat st;
      if (::fstatat(::dirfd(dir_), entry.name.c_str(), &st, 0) != 0) continue;
      type = S_ISDIR(st.st_mode) ? DT_DIR : S_ISREG(st.st_mode) ? DT_REG : DT_FIFO;
    }
    if (type == DT_DIR) {
      if (!(mask_ & kAttrDirectory)) continue;
      attr |= kAttrDirectory;
    } else if (type == DT_REG) {
      attr |= kAttrArchive;
    } else {
      continue;
    }
    record.attr = attr;
    record.name = std::move(entry.name);
    return kDosOk;
  }
  return last_code_;
}

class RealFileSystem : public FileSystem {
 public:
  int FindFirst(const std::string& pattern, uint8_t mask, SearchRecord& record) override;
  int FindNext(SearchRecord& record) override;
  int GetCurrentDir(std::string& dir) override;
  int ChangeDir(const std::string& path) override;
  int SelectDrive(char) override { return kDosInvalidDrive; }
  int OpenForReading(const std::string& path, int& handle) override;
  int Read(int handle, uint8_t* buffer, int size, int& count) override;
  void Close(int handle) override { ::close(handle); }
};

int RealFileSystem::FindFirst(const std::string& pattern, uint8_t mask, SearchRecord& record) {
  record.state.reset();
  const std::string::size_type slash = pattern.rfind('/');
  const std::string dir = slash == std::string::npos ? "." : pattern.substr(0, slash + 1);
  DIR* d = ::opendir(dir.c_str());
  if (d == nullptr) {
    const int err = errno;
    return (err == ENOENT || err == ENOTDIR) ? kDosPathNotFound : DosCodeFromErrno(err, true);
  }
  std::vector<DirectorySearch::Entry> entries;
  const int code = ReadMatchingNames(
      d, slash == std::string::npos ? pattern : pattern.substr(slash + 1), mask, entries);
  record.state = std::make_unique<DirectorySearch>(d, std::move(entries), mask, code);
  return FindNext(record);
}

int RealFileSystem::FindNext(SearchRecord& record) {
  auto* search = dynamic_cast<DirectorySearch*>(record.state.get());
  if (search == nullptr) return kDosNoMoreFiles;
  const int code = search->Next(record);
  if (code != kDosOk) record.state.reset();
  return code;
}

int RealFileSystem::GetCurrentDir(std::string& dir) {
  std::vector<char> buffer(4096);
  for (;;) {
    if (::getcwd(buffer.data(), buffer.size()) != nullptr) {
      dir = buffer.data();
      return kDosOk;
    }
    if (errno != ERANGE || buffer.size() > (1u << 20)) return DosCodeFromErrno(errno, true);
    buffer.resize(buffer.size() * 2);
  }
}

int RealFileSystem::ChangeDir(const std::string& path) {
  if (path.empty()) return kDosOk;
  if (::chdir(path.c_str()) == 0) return kDosOk;
  const int err = errno;
  return err == ENOENT ? kDosPathNotFound : DosCodeFromErrno(err, true);
}

int RealFileSystem::OpenForReading(const std::string& path, int& handle) {
  // Non-blocking so that a pipe put in the document's place cannot hang the
  // open; only regular files are then kept.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return DosCodeForOpen(errno, path);
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return kDosAccessDenied;
  }
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  handle = fd;
  return kDosOk;
}

int RealFileSystem::Read(int handle, uint8_t* buffer, int size, int& count) {
  count = 0;
  for (;;) {
    const ssize_t n = ::read(handle, buffer, static_cast<size_t>(size));
    if (n >= 0) {
      count = static_cast<int>(n);
      return kDosOk;
    }
    if (errno != EINTR) return DosCodeFromErrno(errno, true);
  }
}

}  // namespace

bool MatchesPattern(const std::string& pattern, const std::string& name) {
  if (pattern == "*.*" || pattern == "*") return true;
  return Match(pattern.c_str(), name.c_str());
}

FileSystem& PosixFileSystem() {
  static RealFileSystem files;
  return files;
}

}  // namespace stylar
