/*
 * Carries out DOS-style directory services with POSIX calls and reports failures as DOS codes. A
 * FileSearch keeps its open directory, name pattern and mask between calls: First sets them and
 * hands over to Next, which reads entries until one passes the filters. When the entries run out
 * the directory is closed, and further calls to Next answer kDosNoMoreFiles.
 */
#include "platform/dos_files.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "platform/dos_codes.h"

namespace stylar {

// ENOENT is a missing file here; DosCodeForOpen, FileSearch::First and ChangeDir test for a
// missing directory before they call this.
int DosCodeFromErrno(int err, bool reading) {
  switch (err) {
    case 0: return kDosGeneralFailure;  // a failure without a cause is still a failure
    case ENOENT: return kDosFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return kDosPathNotFound;
    case EMFILE:
    case ENFILE: return kDosTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EISDIR:
    case ETXTBSY: return kDosAccessDenied;
    case ENOMEM: return kDosOutOfMemory;
    case EROFS: return kDosWriteProtected;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return kDosDiskWriteError;
    case EIO: return reading ? kDosDiskReadError : kDosDiskWriteError;
    default: return kDosGeneralFailure;  // shown as an unknown code
  }
}

namespace {

// The directory part of a path ("" for a bare name), without the last "/".
std::string DirectoryOf(const std::string& path) {
  std::string::size_type slash = path.rfind('/');
  if (slash == std::string::npos) return "";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

bool IsDirectory(const std::string& path) {
  struct stat st;
  return ::stat(path.empty() ? "." : path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Only a to z are folded; other bytes, such as those of accented letters, must match exactly.
char FoldAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

// For "A*.TXT" and "a.b.txt", the star first takes nothing and ".TXT" fails at "b"; the star then
// takes "." and "b" in turn, after which ".TXT" fits ".txt".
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
      // The latest star takes one more character and the rest of the pattern is tried again from
      // there. Earlier stars need no retry.
      p = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  while (*p == '*') ++p;
  // The name is used up, so it matches only if nothing but stars was left of the pattern.
  return *p == '\0';
}

}  // namespace

int DosCodeForOpen(int err, const std::string& path) {
  if (err == ENOENT && !IsDirectory(DirectoryOf(path))) return kDosPathNotFound;
  return DosCodeFromErrno(err, true);
}

bool MatchesPattern(const std::string& pattern, const std::string& name) {
  // Match would insist on the dot of "*.*", so names without one need this case.
  if (pattern == "*.*" || pattern == "*") return true;
  return Match(pattern.c_str(), name.c_str());
}

FileSearch::~FileSearch() { CloseDir(); }

void FileSearch::CloseDir() {
  if (dir_ != nullptr) ::closedir(static_cast<DIR*>(dir_));
  // Null means that no search is open, so closing twice does no harm.
  dir_ = nullptr;
}

int FileSearch::First(const std::string& pattern, uint8_t mask, FoundFile& found) {
  // Ends an earlier search first, or its directory stream would leak.
  CloseDir();
  std::string::size_type slash = pattern.rfind('/');
  std::string dir = slash == std::string::npos ? "." : pattern.substr(0, slash + 1);
  pattern_ = slash == std::string::npos ? pattern : pattern.substr(slash + 1);
  mask_ = mask;
  DIR* d = ::opendir(dir.c_str());
  if (d == nullptr) {
    int err = errno;
    return (err == ENOENT || err == ENOTDIR) ? kDosPathNotFound : DosCodeFromErrno(err, true);
  }
  dir_ = d;
  return Next(found);
}

int FileSearch::Next(FoundFile& found) {
  DIR* d = static_cast<DIR*>(dir_);
  if (d == nullptr) return kDosNoMoreFiles;
  // Lets fstatat look names up in the searched directory, whatever the working directory is by
  // then.
  int dfd = ::dirfd(d);
  for (;;) {
    errno = 0;
    struct dirent* entry = ::readdir(d);
    if (entry == nullptr) {
      CloseDir();
      return kDosNoMoreFiles;
    }
    std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    uint8_t attr = 0;
    if (name[0] == '.') {
      // Comes before the pattern test, because "*.*" would let names with a leading dot through.
      if (!(mask_ & kAttrHidden)) continue;
      attr |= kAttrHidden;
    }
    if (!MatchesPattern(pattern_, name)) continue;
    // The directory's own type saves a stat for plain files and
    // directories; links (and file systems that do not tell) are followed
    // by stat, so that a dangling or circular link fails and is skipped.
    unsigned char type = entry->d_type;
    if (type == DT_LNK || type == DT_UNKNOWN) {
      struct stat st;
      if (::fstatat(dfd, entry->d_name, &st, 0) != 0) continue;
      // DT_FIFO stands for everything that is neither directory nor regular file, so that the last
      // branch below skips it.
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
    found.attr = attr;
    found.name = std::move(name);
    return kDosOk;
  }
}

int GetCurrentDir(std::string& dir) {
  std::vector<char> buffer(4096);
  for (;;) {
    if (::getcwd(buffer.data(), buffer.size()) != nullptr) {
      dir = buffer.data();
      return kDosOk;
    }
    // ERANGE means that the buffer is too short. It doubles from 4096 bytes, and the last try is
    // made with 2 MiB.
    if (errno != ERANGE || buffer.size() > (1u << 20)) return DosCodeFromErrno(errno, true);
    buffer.resize(buffer.size() * 2);
  }
}

int ChangeDir(const std::string& path) {
  if (path.empty()) return kDosOk;
  if (::chdir(path.c_str()) == 0) return kDosOk;
  int err = errno;
  // For chdir, ENOENT concerns a directory, so it must not become kDosFileNotFound.
  return err == ENOENT ? kDosPathNotFound : DosCodeFromErrno(err, true);
}

int SelectDrive(char) { return kDosInvalidDrive; }

}  // namespace stylar
