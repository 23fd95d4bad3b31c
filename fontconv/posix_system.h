#pragma once
// The system fontconv runs on: this machine's files and standard streams.

#include <memory>

#include "posix_file_system.h"
#include "system.h"

namespace fontconv {

class PosixSystem final : public System {
 public:
  // Takes the standard descriptors over. One that is closed is held by
  // /dev/null from here on, so that no file the run opens can take its
  // place, while its stream still fails as a closed one does. Signals that
  // end the program remove its temporary files first from now on.
  PosixSystem();

  // False when memory ran out before the streams could be made.
  bool Ready() const { return input_ && output_ && errors_; }

  FileSystem& Files() override { return files_; }
  FileStream& Input() override { return *input_; }
  FileStream& Output() override { return *output_; }
  FileStream& Errors() override { return *errors_; }
  NodeAllocator Memory() override { return {}; }

 private:
  PosixFileSystem files_;
  std::unique_ptr<FileStream> input_;
  std::unique_ptr<FileStream> output_;
  std::unique_ptr<FileStream> errors_;
};

}  // namespace fontconv
