#include "terminal_console.h"

// The terminal description's header defines many short macros; it comes last.
#include <term.h>

namespace texfill {

namespace {

// A capability string, or empty when the terminal lacks it.
std::string Capability(const char* name) {
  const char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return {};
  return value;
}

bool IsPaddingChar(char c) { return (c >= '0' && c <= '9') || c == '.' || c == '*' || c == '/'; }

}  // namespace

std::unique_ptr<TerminalConsole> TerminalConsole::Open(const char* term, int fd, ScreenStream& out,
                                                       LineInput& in, Clock& clock) {
  // A second description replaces the first rather than leaking it.
  if (cur_term != nullptr) del_curterm(cur_term);
  int status = 0;
  if (setupterm(term, fd, &status) != 0) return nullptr;  // 0 is OK
  std::unique_ptr<TerminalConsole> console(new TerminalConsole(out, in, clock));
  console->clear_ = Capability("clear");
  console->cursor_address_ = Capability("cup");
  console->clear_to_eol_ = Capability("el");
  if (console->clear_.empty() || console->cursor_address_.empty()) return nullptr;
  return console;
}

// Sends a capability string without its padding marks ("$<5>"): delays are
// for hardware terminals at low speeds, and none is needed here.
void TerminalConsole::Emit(std::string_view capability) {
  size_t i = 0;
  while (i < capability.size()) {
    if (capability[i] == '$' && i + 1 < capability.size() && capability[i + 1] == '<') {
      size_t j = i + 2;
      while (j < capability.size() && IsPaddingChar(capability[j])) ++j;
      if (j < capability.size() && capability[j] == '>') {
        i = j + 1;
        continue;
      }
    }
    out_.Put(capability[i]);
    ++i;
  }
}

// Draws the latest running total if it has not been drawn yet.
void TerminalConsole::ShowPendingProgress() {
  const ProgressFigure* figure = progress_.TakePending();
  if (figure == nullptr) return;
  MoveTo(figure->row, figure->col);
  out_.Put(figure->text);
}

void TerminalConsole::ClearScreen() {
  ShowPendingProgress();
  Emit(clear_);
}

void TerminalConsole::MoveTo(int row, int col) {
  ShowPendingProgress();
  const char* sequence = tiparm(cursor_address_.c_str(), row - 1, col - 1);
  if (sequence != nullptr) Emit(sequence);
}

void TerminalConsole::ClearToEndOfLine() {
  ShowPendingProgress();
  Emit(clear_to_eol_);
}

void TerminalConsole::Write(std::string_view text) {
  ShowPendingProgress();
  out_.Put(text);
}

void TerminalConsole::ShowProgress(int row, int col, std::string_view text) {
  if (!progress_.Offer(row, col, text)) return;
  ShowPendingProgress();
  out_.Flush();
}

std::optional<std::string> TerminalConsole::ReadLine() {
  ShowPendingProgress();
  out_.Flush();
  return in_.ReadLine();
}

void TerminalConsole::Flush() {
  ShowPendingProgress();
  out_.Flush();
}

void TerminalConsole::Finish() {
  ShowPendingProgress();
  out_.Put("\r\n");
  out_.Flush();
}

}  // namespace texfill
