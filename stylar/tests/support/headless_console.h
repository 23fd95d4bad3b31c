#pragma once
// The PC without a terminal, for tests: keys come from a script, screen
// memory, attributes and the cursor are read back, tones are counted.
#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "platform/key_codes.h"
#include "platform/pc.h"

namespace stylar {

class HeadlessConsole : public Pc {
 public:
  // After this many reads past the end of the script, or after the input
  // has ended, the console aborts the test with a message, so that a program
  // loop never hangs a test run.
  static constexpr int kMaxOverruns = 1000;

  // `display_code` 8 (colour) or 1 (monochrome); the two cursor shapes are
  // those the display detection would find.
  explicit HeadlessConsole(int display_code = 8, uint16_t startup_shape = 0x0607,
                           uint16_t normal_shape = 0x0607);

  // The script. Keys are queued in order; a check runs when every key queued
  // before it has been read and the program asks for the next one (ReadKeyByte
  // or KeyWaiting), so it sees the screen as the program left it. A resize
  // sets the terminal's size at that point: keys typed while it is too small
  // are held (a check after them runs without waiting for them) and read, in
  // order, once it is large enough again.
  HeadlessConsole& Keys(const std::string& bytes);
  HeadlessConsole& Key(uint8_t byte);
  HeadlessConsole& Extended(uint8_t scan_code);  // 0 followed by the scan code
  // A character typed in UTF-8: one key, its code page 437 code (FEh where
  // it has none), read with its bytes. An ASCII byte or bytes that are no
  // such character are queued as Keys.
  HeadlessConsole& Typed(const std::string& character);
  HeadlessConsole& Check(std::function<void()> check);
  HeadlessConsole& Resize(int rows, int cols);
  // The keyboard goes away here: every read from then on says the input has
  // ended, and no key waits. Nothing queued after it is read or run.
  HeadlessConsole& EndInput();
  bool ScriptDone() const { return script_.empty() && held_.empty(); }
  // Keys read past the end of the script (each was answered with Esc).
  int Overruns() const { return overruns_; }
  // Reads after the input had ended.
  int ReadsAfterEnd() const { return reads_after_end_; }

  // Screen read-back: the characters of a row (80 bytes), a piece of it, the
  // attribute of one cell, and the whole screen as 25 lines.
  std::string RowText(int row) const;
  std::string TextAt(int row, int col, int length) const;
  uint8_t AttrAt(int row, int col) const { return GetCell(row, col).attr; }
  uint8_t CharAt(int row, int col) const { return GetCell(row, col).ch; }
  std::string ScreenDump() const;
  // Fills the whole screen memory with one cell.
  void ClearScreen(Cell cell = Cell{});

  int Tones() const { return tones_; }  // Tone calls (the error beep)
  int Bells() const { return bells_; }  // Bell calls (the console bell)
  int LastToneHertz() const { return last_hertz_; }
  int LastToneMillis() const { return last_millis_; }
  int KeysRead() const { return keys_read_; }

  int DisplayCode() const override { return display_code_; }
  uint16_t StartupCursorShape() const override { return startup_shape_; }
  uint16_t NormalCursorShape() const override { return normal_shape_; }

  // Returns the next key byte (a held one first); past the end of the script
  // Esc, aborting after kMaxOverruns such reads; after EndInput the end.
  KeyByte ReadKeyByte() override;
  // True while a key byte is queued before the next check, the end of the
  // script or the end of the input, and the terminal is large enough.
  bool KeyWaiting() override;

  void Tone(int hertz, int millis) override;
  void Bell() override { ++bells_; }
  void Delay(int) override {}  // a test never waits

 private:
  struct Step {
    enum class Kind { kKey, kCheck, kResize, kEndInput } kind = Kind::kKey;
    uint8_t byte = 0;
    std::string typed;
    std::function<void()> check;
    int rows = kScreenRows, cols = kScreenCols;
  };
  // Runs the checks and resizes at the head of the script, and holds the keys
  // typed while the terminal is too small; stops at a key that can be read.
  void Advance();
  // Counts a read that found no key in `count`; after kMaxOverruns of them
  // aborts the test, saying `where` the program read.
  void CountRead(int& count, const char* where);

  std::deque<Step> script_;
  std::deque<Step> held_;  // keys typed while the terminal was too small
  int display_code_;
  uint16_t startup_shape_;
  uint16_t normal_shape_;
  int overruns_ = 0;
  int keys_read_ = 0;
  int tones_ = 0;
  int bells_ = 0;
  int last_hertz_ = 0;
  int last_millis_ = 0;
  bool input_ended_ = false;
  int reads_after_end_ = 0;
};

}  // namespace stylar
