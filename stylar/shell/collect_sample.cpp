#include "shell/collect_sample.h"

#include "shell/blank_lines.h"
#include "shell/check_io_result.h"
#include "toolkit/toolkit.h"

namespace stylar {

namespace {

constexpr std::size_t kLineMax = 78;
constexpr int kWordLimit = 100;
// The most characters of blank lines taken between two polls.
constexpr std::size_t kBlankRunBetweenPolls = 64 * 1024;

// Failures are rare: the pending result is looked at before it is taken.
bool IoFailed(ShellState& shell) { return shell.pc.Io().Peek() != kDosOk && CheckIoResult(shell); }

// The polls of `count` characters taken at once after a poll that found a
// key: as many as find keys, since a poll before each character would have
// taken them. False on Esc.
bool PollWhileKeys(Screen& s, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    const uint8_t key = PollKey(s);
    if (key == kKeyEsc) return false;
    if (key == kNoKey) break;
  }
  return true;
}

// Past the shown lines, takes the lines ahead that hold no word in bulk, as
// long as they are ready in the file: they add nothing but their count.
// `last` is the character read last. False when a poll found Esc.
bool SkipBlankLines(ShellState& shell, SampleTally& tally, uint8_t& last) {
  TextFile& file = shell.SampleFile;
  for (;;) {
    const std::span<const uint8_t> ready = file.Ready();
    const BlankLines blank =
        LeadingBlankLines(ready.data(), ready.data() + ready.size(), last, kBlankRunBetweenPolls);
    if (blank.length == 0) return true;
    // The poll before the first of these characters, and those after it
    // that would have found keys.
    const uint8_t key = PollKey(shell.screen);
    if (key == kKeyEsc) return false;
    if (key != kNoKey && !PollWhileKeys(shell.screen, blank.length - 1)) return false;
    file.Skip(blank.length);
    last = ready[blank.length - 1];
    tally.lines += blank.lines;
  }
}

}  // namespace

bool CollectSample(ShellState& shell, SampleTally& tally) {
  Screen& s = shell.screen;
  TextFile& file = shell.SampleFile;
  uint8_t ch = 0;
  do {
    Text line;
    int characters = 0;
    ++tally.lines;
    bool line_ended = false;
    do {
      if (PollKey(s) == kKeyEsc) return false;
      ++characters;
      // Most files here end a line with a line feed alone; one after a
      // carriage return begins the next line instead.
      const uint8_t before = ch;
      ch = file.ReadChar();
      if (IoFailed(shell)) return false;
      line_ended = ch == '\r' || (ch == '\n' && before != '\r');
      // Control characters are removed as they come: none is shown.
      if (ch >= ' ' && line.size() < kLineMax) line.push_back(static_cast<char>(ch));
    } while (characters < kDisplayLineReads && !line_ended && !file.AtEnd());
    // A read that fails while AtEnd looks ahead ends the data as well: its
    // message is due now, not at some later operation, and the display ends.
    if (IoFailed(shell)) return false;
    tally.words += WordCount(line);
    if (tally.lines <= kShownLines) {
      WriteAt(s, static_cast<int>(tally.lines) + 5, 3, s.palette.SampleAttr, line);
    }
    if (tally.lines >= kShownLines && tally.words < kWordLimit &&
        !SkipBlankLines(shell, tally, ch)) {
      return false;
    }
  } while (!file.AtEnd() && tally.words < kWordLimit);
  return !IoFailed(shell);
}

}  // namespace stylar
