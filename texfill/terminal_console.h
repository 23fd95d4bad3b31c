#pragma once
// The console when standard output is a terminal: clearing and cursor
// placement through the terminal's own description (terminfo).
#include <chrono>
#include <memory>

#include "console.h"
#include "line_input.h"
#include "screen_stream.h"

namespace texfill {

class TerminalConsole : public Console {
 public:
  // Loads the description of terminal type `term` (nullptr: the one that
  // $TERM names) for output on descriptor fd. Returns nothing when there is
  // no description, or it cannot clear the screen or place the cursor; the
  // caller then falls back to plain text.
  static std::unique_ptr<TerminalConsole> Open(const char* term, int fd, ScreenStream& out,
                                               LineInput& in);

  void ClearScreen() override;
  void MoveTo(int row, int col) override;
  void ClearToEndOfLine() override;
  void Write(std::string_view text) override;
  void ShowProgress(int row, int col, std::string_view text) override;
  std::optional<std::string> ReadLine() override;
  void Flush() override;
  void Finish() override;

 private:
  using Clock = std::chrono::steady_clock;

  TerminalConsole(ScreenStream& out, LineInput& in) : out_(out), in_(in) {}
  void Emit(std::string_view capability);
  void ShowPendingProgress();

  ScreenStream& out_;
  LineInput& in_;
  std::string clear_;
  std::string cursor_address_;
  std::string clear_to_eol_;  // may be empty: the terminal cannot

  bool progress_pending_ = false;
  int progress_row_ = 0;
  int progress_col_ = 0;
  std::string progress_text_;
  Clock::time_point progress_shown_{};
};

}  // namespace texfill
