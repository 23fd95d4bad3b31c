// Standard output and input of this process as VELTA's console.
#pragma once

#include <string>
#include <string_view>

#include "platform/console.h"
#include "platform/exit_undo.h"

namespace velta {

// A terminal on standard input is read one key at a time without Enter;
// otherwise the next byte is the key. From construction on, a standard
// output closed by its reader makes writes fail (EPIPE) instead of ending
// the process, so that a transfer is never cut off halfway. The destructor
// gives a terminal its modes back and sends what is still kept.
class TerminalConsole final : public Console {
 public:
  TerminalConsole();
  ~TerminalConsole() override;
  TerminalConsole(const TerminalConsole&) = delete;
  TerminalConsole& operator=(const TerminalConsole&) = delete;

  void Print(std::string_view text) override;
  int Flush() override;
  void FlushKeys() override;
  int ReadKeyWithEcho() override;
  void EndKeys() override;

 private:
  void SetKeyModes();

  std::string pending_;
  exit_undo::Token modes_undo_ = exit_undo::kNone;  // set while the key modes hold
};

}  // namespace velta
