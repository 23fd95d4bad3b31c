#pragma once
// The real world: this machine's files, its clock in local time, and the
// process's standard output and error.
#include "system.h"

namespace calendar {

class PosixSystem : public System {
 public:
  FileSystem& Files() override { return files_; }
  std::optional<CalendarDate> Today() override;
  int WriteOutput(std::string_view bytes) override;
  int WriteError(std::string_view bytes) override;

 private:
  PosixFileSystem files_;
};

}  // namespace calendar
