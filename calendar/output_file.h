#pragma once
// The one file the program writes, behind a narrow interface so that tests
// can make it fail at any step.
#include <string>
#include <string_view>

namespace calendar {

// Each operation returns 0 on success or an errno value.
class OutputFile {
 public:
  virtual ~OutputFile() = default;

  // Opens name for writing, creating it empty when missing. An existing file
  // keeps its content until Empty.
  virtual int Open(const std::string& name) = 0;

  // Drops the content of the open file, where it has any to drop.
  virtual int Empty() = 0;

  // Writes all of bytes after what was written before.
  virtual int Write(std::string_view bytes) = 0;

  // Closes the file; reports a failure to store what was written.
  virtual int Close() = 0;
};

// The file system's own file.
class DiskOutputFile : public OutputFile {
 public:
  DiskOutputFile() = default;
  DiskOutputFile(const DiskOutputFile&) = delete;
  DiskOutputFile& operator=(const DiskOutputFile&) = delete;
  ~DiskOutputFile() override;

  int Open(const std::string& name) override;
  int Empty() override;
  int Write(std::string_view bytes) override;
  int Close() override;

 private:
  int fd_ = -1;
};

}  // namespace calendar
