#pragma once
// This process's own files and standard streams.
#include "file_system.h"
#include "system.h"

namespace facelist {

class PosixSystem final : public System {
 public:
  FileSystem& Files() override { return files_; }
  int WriteOutput(std::string_view text) override;
  int WriteError(std::string_view text) override;

 private:
  PosixFileSystem files_;
};

}  // namespace facelist
