#include "plain_console.h"

namespace texfill {

// Ends the current line if anything stands on it.
void PlainConsole::EndLine() {
  if (!line_open_) return;
  out_.Put('\n');
  line_open_ = false;
}

void PlainConsole::Write(std::string_view text) {
  if (text.empty()) return;
  out_.Put(text);
  line_open_ = true;
}

void PlainConsole::ShowProgress(int row, int col, std::string_view text) {
  MoveTo(row, col);
  Write(text);
}

std::optional<std::string> PlainConsole::ReadLine() {
  out_.Flush();
  return in_.ReadLine();
}

void PlainConsole::Finish() {
  EndLine();
  out_.Flush();
}

}  // namespace texfill
