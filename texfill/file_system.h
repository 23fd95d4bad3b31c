#pragma once
// The file services texfill needs: create a file, write it forward, close it.
//
// How a failure travels: every call returns the errno of the system call that
// failed, captured at that call (0 is success); nobody reads errno later and
// nothing is thrown. The run maps the errno to texfill's own words
// (FailureText) and names the file in the message.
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

// A file opened for writing, or the errno of the failure (file is null then).
struct OpenedFile {
  std::unique_ptr<OutputFile> file;
  int error = 0;
};

// What creating a name that is a pipe (FIFO) does while nothing reads it.
enum class NoReader {
  kWait,  // wait for a reader, as opening a pipe does
  kFail,  // fail at once with ENXIO
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // Creates the named file, or empties it if it exists, for writing; a device
  // or a pipe is opened for writing as it is. The name is used exactly as
  // given; an empty name or one holding a NUL byte fails with EINVAL, as no
  // file can have it.
  virtual OpenedFile Create(const std::string& name, NoReader no_reader) = 0;
  // Standard output as a file to write (closing it only sends what is left).
  // Fails with EBADF when the program was started with standard output closed.
  virtual OpenedFile OpenStandardOutput() = 0;
};

// The real file system, through POSIX calls, with writes gathered in a
// buffer of fixed size. A write to a pipe whose reader has gone fails with
// EPIPE only while the broken-pipe signal is ignored; otherwise the signal
// ends the program.
class PosixFileSystem : public FileSystem {
 public:
  // standard_output_open: false when descriptor 1 was closed at the start
  // and only stands in for it now.
  explicit PosixFileSystem(bool standard_output_open = true)
      : standard_output_open_(standard_output_open) {}

  OpenedFile Create(const std::string& name, NoReader no_reader) override;
  OpenedFile OpenStandardOutput() override;

 private:
  bool standard_output_open_;
};

}  // namespace texfill
