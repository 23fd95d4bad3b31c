#pragma once
// The file services TEXFILL needs: create a file, write it forward, close it.
// Failures are errno values (0 is success); a fake for tests can fail at will.
#include <memory>
#include <string>
#include <string_view>

namespace texfill {

class OutputFile {
 public:
  virtual ~OutputFile() = default;
  // Appends bytes. Returns 0, or the errno of a failed write; a failure may
  // show only at a later call, and every call after it fails the same way.
  virtual int Write(std::string_view bytes) = 0;
  // Writes what is left and closes. Returns 0, or the errno of the first
  // failure of any write or of the close itself.
  virtual int Close() = 0;
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // Creates the named file, or empties it if it exists, for writing. Returns
  // 0 and sets *file, or returns the errno of the failure. The name is used
  // exactly as given; an empty name or one holding a NUL byte fails with
  // EINVAL, as no file can have it.
  virtual int Create(const std::string& name, std::unique_ptr<OutputFile>* file) = 0;
};

// The real file system, through POSIX calls, with writes gathered in a
// buffer of fixed size.
class PosixFileSystem : public FileSystem {
 public:
  int Create(const std::string& name, std::unique_ptr<OutputFile>* file) override;
};

}  // namespace texfill
