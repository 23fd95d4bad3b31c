#pragma once
// The console when standard output is a terminal: clearing and cursor
// placement through the terminal's own description (terminfo).
#include <memory>

#include "clock.h"
#include "console.h"
#include "line_input.h"
#include "progress_throttle.h"
#include "screen_stream.h"

namespace texfill {

class TerminalConsole : public Console {
 public:
  // Loads the description of terminal type `term` (nullptr: the one that
  // $TERM names) for output on descriptor fd; the clock paces the running
  // total. Returns nothing when there is no description, or it cannot clear
  // the screen or place the cursor; the caller then falls back to plain text.
  static std::unique_ptr<TerminalConsole> Open(const char* term, int fd, ScreenStream& out,
                                               LineInput& in, Clock& clock);

  void ClearScreen() override;
  void MoveTo(int row, int col) override;
  void ClearToEndOfLine() override;
  void Write(std::string_view text) override;
  void ShowProgress(int row, int col, std::string_view text) override;
  std::optional<std::string> ReadLine() override;
  void Flush() override;
  void Finish() override;

 private:
  TerminalConsole(ScreenStream& out, LineInput& in, Clock& clock)
      : out_(out), in_(in), progress_(clock) {}
  void Emit(std::string_view capability);
  void ShowPendingProgress();

  ScreenStream& out_;
  LineInput& in_;
  std::string clear_;
  std::string cursor_address_;
  std::string clear_to_eol_;  // may be empty: the terminal cannot
  ProgressThrottle progress_;
};

}  // namespace texfill
