/*
 * Writes an output file so that its name gets the new content only once that is complete. Open
 * chooses between standard output, direct writing to a device or pipe, and a temporary file beside
 * the target. Commit flushes, syncs and closes a temporary file before renaming it, and Abandon
 * removes it. An empty temporary_ marks an output that needs no rename.
 */
#include "output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace fontconv {
namespace {

// Device and inode together identify a file, so a second path or a hard link to it is recognized
// too.
bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// "fonts/a.pfm" gives "fonts", "a.pfm" gives "." and "/a.pfm" gives "/".
std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The file a link names, so that replacing it keeps the link.
std::string Resolved(const std::string& name) {
  char* resolved = realpath(name.c_str(), nullptr);
  if (resolved == nullptr) return name;
  std::string path(resolved);
  std::free(resolved);
  return path;
}

// The mask can only be read by setting it, so it is put back at once. A mask of 022 gives mode
// 0644.
unsigned NewFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

}  // namespace

OutputFile::Opened OutputFile::Fail(int error) {
  // A stream's error flag can be set while errno is 0, so EIO stands in to keep a failure from
  // looking like no error.
  error_ = error != 0 ? error : EIO;
  return Opened::kFailed;
}

OutputFile::Opened OutputFile::OpenStream(int descriptor) {
  stream_ = fdopen(descriptor, "wb");
  if (stream_ != nullptr) return Opened::kOpen;
  // Saved first, because close may change errno.
  const int error = errno;
  close(descriptor);
  return Fail(error);
}

OutputFile::Opened OutputFile::CreateTemporary(const std::string& final_name, unsigned mode) {
  final_ = final_name;
  // The temporary file lies in the target's own folder because a rename cannot cross file systems.
  std::string pattern = FolderOf(final_name) + "/.fontconv-XXXXXX";
  const int descriptor = mkostemp(pattern.data(), O_CLOEXEC);
  if (descriptor < 0) return Fail(errno);
  temporary_ = pattern;
  // mkostemp creates the file for its owner alone, so the wanted mode is set here.
  if (fchmod(descriptor, mode) != 0) {
    const int error = errno;
    close(descriptor);
    Abandon();
    return Fail(error);
  }
  const Opened opened = OpenStream(descriptor);
  if (opened != Opened::kOpen) Abandon();
  return opened;
}

OutputFile::Opened OutputFile::Open(const std::string& name, bool force, std::FILE* input,
                                    std::FILE* standard_output) {
  struct stat source {};
  const bool known_input = fstat(fileno(input), &source) == 0;
  no_replace_ = !force;
  if (name == "-") {
    struct stat target {};
    // Only a regular file counts here, since a terminal may well be both input and output.
    if (known_input && fstat(fileno(standard_output), &target) == 0 && S_ISREG(target.st_mode) &&
        SameFile(source, target)) {
      return Opened::kIsInput;
    }
    stream_ = standard_output;
    standard_ = true;
    return Opened::kOpen;
  }

  struct stat target {};
  if (stat(name.c_str(), &target) != 0) {
    if (errno != ENOENT) return Fail(errno);
    // Without force, no_replace_ still protects a file that appears under this name before Commit.
    return CreateTemporary(name, NewFileMode());
  }
  if (known_input && SameFile(source, target)) return Opened::kIsInput;
  if (S_ISDIR(target.st_mode)) return Fail(EISDIR);
  if (S_ISREG(target.st_mode)) {
    if (!force) return Opened::kExists;
    // The replacement takes over the permission bits of the file it replaces.
    return CreateTemporary(Resolved(name), target.st_mode & 07777);
  }
  // A device or a pipe: written to as it is, never truncated.
  const int descriptor = open(name.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0) return Fail(errno);
  return OpenStream(descriptor);
}

bool OutputFile::PutInPlace() {
  if (!no_replace_) return rename(temporary_.c_str(), final_.c_str()) == 0;
  if (renameat2(AT_FDCWD, temporary_.c_str(), AT_FDCWD, final_.c_str(), RENAME_NOREPLACE) == 0) {
    return true;
  }
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system without the no-replace rename: a link cannot replace either.
  if (link(temporary_.c_str(), final_.c_str()) != 0) return false;
  // After the link both names lead to the same file, so removing the temporary one leaves the
  // final name.
  unlink(temporary_.c_str());
  return true;
}

bool OutputFile::Commit() {
  if (stream_ == nullptr) return false;
  bool done = std::fflush(stream_) == 0 && !std::ferror(stream_);
  // The content is synced before the rename, so that the final name is not given to data still
  // waiting to be written.
  if (done && !temporary_.empty()) done = fsync(fileno(stream_)) == 0;
  int error = errno;
  // Standard output stays open for the program's own end.
  if (!standard_ && std::fclose(stream_) != 0 && done) {
    done = false;
    error = errno;
  }
  // Keeps Abandon from closing the stream a second time.
  stream_ = nullptr;
  if (done && !temporary_.empty()) {
    done = PutInPlace();
    error = errno;
  }
  if (!done) {
    Abandon();
    Fail(error);
    return false;
  }
  if (!temporary_.empty()) {
    // The rename itself is made to last too; a folder that cannot be
    // synced leaves the file in place all the same.
    const int folder = open(FolderOf(final_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
      fsync(folder);
      close(folder);
    }
    // The temporary name is gone by now, and clearing it leaves a later Abandon nothing to remove.
    temporary_.clear();
  }
  return true;
}

void OutputFile::Abandon() {
  if (stream_ != nullptr && !standard_) std::fclose(stream_);
  stream_ = nullptr;
  if (!temporary_.empty()) unlink(temporary_.c_str());
  temporary_.clear();
}

}  // namespace fontconv
