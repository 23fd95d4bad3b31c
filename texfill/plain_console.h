#pragma once
// The console when standard output is not a terminal: prompts and figures as
// plain text, a line end wherever a new screen position begins.
#include "console.h"
#include "line_input.h"
#include "screen_stream.h"

namespace texfill {

class PlainConsole : public Console {
 public:
  PlainConsole(ScreenStream& out, LineInput& in) : out_(out), in_(in) {}

  void ClearScreen() override { EndLine(); }
  void MoveTo(int, int) override { EndLine(); }
  void ClearToEndOfLine() override {}
  void Write(std::string_view text) override;
  void ShowProgress(int row, int col, std::string_view text) override;
  std::optional<std::string> ReadLine() override;
  void Flush() override { out_.Flush(); }
  void Finish() override;

 private:
  void EndLine();

  ScreenStream& out_;
  LineInput& in_;
  bool line_open_ = false;  // text written since the last line end
};

}  // namespace texfill
