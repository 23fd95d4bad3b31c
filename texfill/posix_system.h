#pragma once
// The system texfill runs on here: standard input and output, the terminal,
// the POSIX file system, the steady clock and the entropy source.
#include <memory>

#include "clock.h"
#include "file_system.h"
#include "line_input.h"
#include "screen_stream.h"
#include "system.h"

namespace texfill {

class PosixSystem : public System {
 public:
  // Opens /dev/null on any standard descriptor the program was started
  // without: left closed, it would be the next one a file gets, and screen
  // text would be written into the greeked file. Standard output counts as
  // closed for the script form, help and version all the same.
  PosixSystem();

  // A terminal console when standard output is a terminal whose description
  // can clear and place the cursor; plain text otherwise.
  Console& DialogueConsole() override;
  FileSystem& Files() override { return files_; }
  uint64_t FreshSeed() override;
  int WriteOutput(std::string_view text) override;
  int WriteError(std::string_view text) override;
  void IgnoreBrokenPipes() override;
  int EndByBrokenPipe() override;

 private:
  const bool standard_output_open_;
  SteadyClock clock_;
  ScreenStream screen_;
  LineInput input_;
  PosixFileSystem files_;
  std::unique_ptr<Console> console_;
};

}  // namespace texfill
