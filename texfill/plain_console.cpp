#include "plain_console.h"

namespace texfill {

// Ends the current line if anything stands on it; a total held back goes
// out first, on a line of its own.
void PlainConsole::EndLine() {
  ShowPendingProgress();
  if (!line_open_) return;
  out_.Put('\n');
  line_open_ = false;
}

void PlainConsole::ShowPendingProgress() {
  const ProgressFigure* figure = progress_.TakePending();
  if (figure == nullptr) return;
  if (line_open_) out_.Put('\n');
  out_.Put(figure->text);
  line_open_ = !figure->text.empty();
}

void PlainConsole::Write(std::string_view text) {
  ShowPendingProgress();
  if (text.empty()) return;
  out_.Put(text);
  line_open_ = true;
}

void PlainConsole::ShowProgress(int row, int col, std::string_view text) {
  if (progress_.Offer(row, col, text)) ShowPendingProgress();
}

std::optional<std::string> PlainConsole::ReadLine() {
  ShowPendingProgress();
  out_.Flush();
  return in_.ReadLine();
}

void PlainConsole::Flush() {
  ShowPendingProgress();
  out_.Flush();
}

void PlainConsole::Finish() {
  EndLine();
  out_.Flush();
}

}  // namespace texfill
