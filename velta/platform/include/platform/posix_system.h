// This process's own files, standard streams and terminal.
#pragma once

#include "platform/file_system.h"
#include "platform/system.h"
#include "platform/terminal_console.h"

namespace velta {

class PosixSystem final : public System {
 public:
  FileSystem& Files() override { return files_; }
  Console& Terminal() override { return console_; }
  int WriteError(std::string_view text) override;

 private:
  PosixFileSystem files_;
  TerminalConsole console_;
};

}  // namespace velta
