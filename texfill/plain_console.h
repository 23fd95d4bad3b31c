#pragma once
// The console when standard output is not a terminal: prompts and figures as
// plain text, a line end wherever a new screen position begins.
#include "clock.h"
#include "console.h"
#include "line_input.h"
#include "progress_throttle.h"
#include "screen_stream.h"

namespace texfill {

class PlainConsole : public Console {
 public:
  // The clock paces the running total: a log or a pipe gets a line of it at
  // most every kProgressInterval, and the latest before anything else.
  PlainConsole(ScreenStream& out, LineInput& in, Clock& clock)
      : out_(out), in_(in), progress_(clock) {}

  void ClearScreen() override { EndLine(); }
  void MoveTo(int, int) override { EndLine(); }
  void ClearToEndOfLine() override {}
  void Write(std::string_view text) override;
  void ShowProgress(int row, int col, std::string_view text) override;
  std::optional<std::string> ReadLine() override;
  void Flush() override;
  void Finish() override;

 private:
  void EndLine();
  void ShowPendingProgress();

  ScreenStream& out_;
  LineInput& in_;
  ProgressThrottle progress_;
  bool line_open_ = false;  // text written since the last line end
};

}  // namespace texfill
