#include "shell/view_file.h"

#include "platform/drawn_name.h"
#include "shell/check_io_result.h"
#include "shell/help.h"
#include "shell/menu_bar.h"
#include "toolkit/toolkit.h"

namespace stylar {

namespace {

constexpr int kShownLines = 16;
constexpr int kLineReads = 76;  // characters read per display line
constexpr std::size_t kLineMax = 78;
constexpr int kWordLimit = 100;

// Collects and shows the sample; false when Esc or a read error ended it.
bool ShowSample(ShellState& shell) {
  Screen& s = shell.screen;
  TextFile& file = shell.SampleFile;
  int lines = 0, words = 0;
  uint8_t ch = 0;
  do {
    Text line;
    int characters = 0;
    ++lines;
    bool line_ended = false;
    do {
      if (PollKey(s) == kKeyEsc) return false;
      ++characters;
      // Most files here end a line with a line feed alone; one after a
      // carriage return begins the next line instead.
      const uint8_t before = ch;
      ch = file.ReadChar();
      if (CheckIoResult(shell)) return false;
      line_ended = ch == '\r' || (ch == '\n' && before != '\r');
      if (line.size() < kLineMax) line.push_back(static_cast<char>(ch));
      DeleteCharRange(line, 0, 31);
    } while (characters < kLineReads && !line_ended && !file.AtEnd());
    // A read that fails while AtEnd looks ahead ends the data as well: its
    // message is due now, not at some later operation, and the display ends.
    if (CheckIoResult(shell)) return false;
    words += WordCount(line);
    if (lines <= kShownLines) WriteAt(s, lines + 5, 3, s.palette.SampleAttr, line);
  } while (!file.AtEnd() && words < kWordLimit);
  return !CheckIoResult(shell);
}

}  // namespace

void ViewFile(ShellState& shell) {
  Screen& s = shell.screen;
  shell.SampleFile.Reset();
  if (CheckIoResult(shell)) return;

  SaveArea(s, 2, 1, 24, 80, shell.buffers.large);
  FillArea(s, 5, 2, 17, 78, s.palette.WorkAttr, ' ');
  WriteAt(s,
          5,
          3,
          s.palette.LabelAttr,
          Fit("Evaluation Sample of " + DrawnName(shell.SelectedPath), 76));

  if (ShowSample(shell)) {
    ShowContinueItem(shell);
    for (;;) {
      uint8_t value = ReadKeyValue(s);
      if (value == kKeyEsc) break;
      if (value == kScanF1) ShowHelp(shell, kHelpCounting);
      ErrorBeep(s);
    }
  }
  RestoreArea(s, 2, 1, 24, 80, shell.buffers.large);
  ShowQuitItem(shell);
}

}  // namespace stylar
