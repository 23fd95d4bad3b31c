#include "file_opening.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace fontconv {
namespace {

// Names reach the system as C strings; one with a NUL inside names nothing.
bool Usable(std::string_view name) {
  if (name.find('\0') == std::string_view::npos) return true;
  errno = ENOENT;
  return false;
}

}  // namespace

std::FILE* OpenForRead(std::string_view name) {
  if (!Usable(name)) return nullptr;
  const std::string path(name);
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return nullptr;
  struct stat status {};
  if (fstat(fileno(file), &status) != 0 || S_ISDIR(status.st_mode)) {
    const int error = S_ISDIR(status.st_mode) ? EISDIR : errno;
    std::fclose(file);
    errno = error;
    return nullptr;
  }
  return file;
}

bool NamesExistingFile(std::string_view name) {
  if (!Usable(name)) return false;
  const std::string path(name);
  struct stat status {};
  return stat(path.c_str(), &status) == 0 && !S_ISDIR(status.st_mode);
}

std::FILE* OpenForWrite(std::string_view name, std::FILE* input) {
  if (!Usable(name)) return nullptr;
  const std::string path(name);
  // Opened without truncation first, so that the input itself can be
  // recognised before a byte of it is lost.
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return nullptr;
  struct stat target {};
  struct stat source {};
  if (fstat(fd, &target) != 0 ||
      (input != nullptr && fstat(fileno(input), &source) == 0 && target.st_dev == source.st_dev &&
       target.st_ino == source.st_ino)) {
    close(fd);
    return nullptr;
  }
  if (S_ISREG(target.st_mode) && ftruncate(fd, 0) != 0) {
    close(fd);
    return nullptr;
  }
  std::FILE* file = fdopen(fd, "wb");
  if (file == nullptr) close(fd);
  return file;
}

}  // namespace fontconv
