#pragma once
// The PC on a real terminal: screen memory shown through ncursesw, keys read
// from the terminal and decoded into DOS key values.
#include <csignal>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/pc.h"
#include "terminal/cell_style.h"
#include "terminal/key_decoder.h"
#include "terminal/poll_throttle.h"

namespace stylar {

// Milliseconds of the monotonic clock (read without a system call where the
// system allows it).
int64_t MonotonicMillis();

class Terminal : public Pc {
 public:
  // Takes over the terminal on standard input and output. Returns null, with
  // a one-line reason in `error`, when either is no terminal or curses fails.
  static std::unique_ptr<Terminal> Open(std::string& error);
  ~Terminal() override;

  // Gives the terminal back in its normal modes, leaving screen memory on it
  // (the exit screen) with the cursor where the program placed it.
  void Close();

  int DisplayCode() const override { return colour_ ? 8 : 1; }
  uint16_t StartupCursorShape() const override { return 0x0607; }
  uint16_t NormalCursorShape() const override { return 0x0607; }

  // Both bring the terminal up to date with screen memory first. Ctrl-C
  // read here ends the program as Ctrl-Break does ("^C", a line end). Once
  // the terminal's input has ended, the keys decoded from what it sent are
  // still read (while it is large enough to show them), then ReadKeyByte
  // says the keyboard has gone, and no key waits.
  KeyByte ReadKeyByte() override;
  bool KeyWaiting() override;

  void Tone(int hertz, int millis) override;
  void Bell() override;
  void Delay(int millis) override;

  // Sends what changed in screen memory since the last update; all of it
  // after a resize. While the terminal is smaller than 80 x 25 it shows a
  // message instead.
  void Update();

 private:
  Terminal() = default;
  bool Start(std::string& error);
  // Reads what the terminal has sent, waiting at most `millis` (-1: until
  // something comes). Handles Ctrl-C, the end of input and resizes.
  void Collect(int millis);
  void Repaint();
  // Shows or hides the terminal's cursor, unless it is so already.
  void ShowCursor(bool shown);
  // On a terminal that cannot hide its cursor, moves it to the bottom-right
  // cell of the `rows` x `cols` shown, so that a hidden cursor stays on one
  // cell instead of wherever the last write ended.
  void ParkCursor(int rows, int cols);
  void ShowTooSmall();
  // The colour pair of the colours of `attr`, made on first use; 0 (the
  // terminal's default colours) when no more pairs can be made.
  short PairFor(uint8_t attr, const CellStyle& style);
  void BreakOut();                     // Ctrl-C: ends the program
  static void NoteResize(int signal);  // SIGWINCH

  static constexpr int kEscapeDelayMillis = 25;  // an Esc is answered within 50 ms
  static volatile sig_atomic_t resized_;

  bool open_ = false;
  bool colour_ = false;
  bool can_hide_cursor_ = true;
  ColourDepth depth_ = ColourDepth::kNone;
  bool was_small_ = false;  // the message was up at the last update
  bool input_ended_ = false;
  int shown_visibility_ = -1;
  bool full_repaint_ = true;
  uint64_t shown_changes_ = 0;  // Changes() at the last update
  PollThrottle throttle_{MonotonicMillis};
  Cell shown_[kScreenRows * kScreenCols];
  short pairs_[128] = {};  // by the attribute's colour bits
  short next_pair_ = 1;
  std::unique_ptr<KeyDecoder> decoder_;
};

}  // namespace stylar
