#pragma once
// The PC that Stylar is written against: screen memory, cursor, keyboard and
// speaker, plus the pending I/O result of the DOS file services. Nothing above
// this interface knows about terminals. Two machines implement it: the real
// terminal and the headless console used by tests.
#include <cstdint>
#include <string>

#include "platform/io_result.h"
#include "platform/key_codes.h"

namespace stylar {

constexpr int kScreenRows = 25;
constexpr int kScreenCols = 80;

// One cell of screen memory: a code page 437 character and its attribute
// (foreground in the low nibble, background in bits 4-6, blink in bit 7).
struct Cell {
  uint8_t ch = ' ';
  uint8_t attr = 0x07;
  bool operator==(const Cell&) const = default;
};

// Cursor shape words: start scan line in the high byte, end line in the low
// byte; bit 13 set hides the cursor.
constexpr uint16_t kCursorHiddenBit = 0x2000;

class Pc {
 public:
  virtual ~Pc() = default;

  // Screen memory, rows 1..25 and columns 1..80. Reads outside the screen give
  // a blank cell; writes outside it are dropped.
  Cell GetCell(int row, int col) const {
    return OnScreen(row, col) ? screen_[Index(row, col)] : Cell{};
  }
  void PutCell(int row, int col, Cell cell) {
    if (OnScreen(row, col)) screen_[Index(row, col)] = cell;
    ++changes_;
  }
  static bool OnScreen(int row, int col) {
    return row >= 1 && row <= kScreenRows && col >= 1 && col <= kScreenCols;
  }

  // Display: 8 for a colour terminal, 1 for a monochrome one.
  virtual int DisplayCode() const = 0;
  // The shape in force when the program started, and the normal underline.
  virtual uint16_t StartupCursorShape() const = 0;
  virtual uint16_t NormalCursorShape() const = 0;
  // The shape currently recorded, and setting it (bit 13 hides the cursor).
  uint16_t CursorShape() const { return cursor_shape_; }
  void SetCursorShape(uint16_t shape) {
    cursor_shape_ = shape;
    ++changes_;
  }
  bool CursorHidden() const { return (cursor_shape_ & kCursorHiddenBit) != 0; }
  // The hardware cursor, 1-based. Like screen memory, shape and place are
  // only recorded here; the machine shows them when it next shows the screen.
  void PlaceCursor(int row, int col) {
    cursor_row_ = row;
    cursor_col_ = col;
    ++changes_;
  }
  int CursorRow() const { return cursor_row_; }
  int CursorCol() const { return cursor_col_; }

  // Counts every write of a cell, the cursor's shape or its place, so that a
  // machine can tell cheaply that nothing is new to show since it last looked.
  uint64_t Changes() const { return changes_; }

  // The size of the terminal that shows screen memory (80 x 25 until the
  // machine says otherwise). While it is smaller the machine shows a message
  // in place of the screen, hides the cursor and holds every key typed, in
  // order, until it is large enough again.
  void SetTerminalSize(int rows, int cols) {
    terminal_rows_ = rows;
    terminal_cols_ = cols;
  }
  bool TooSmall() const { return terminal_rows_ < kScreenRows || terminal_cols_ < kScreenCols; }
  // True when the terminal shows the cursor: its shape is not hidden and the
  // screen is shown.
  bool CursorShown() const { return !CursorHidden() && !TooSmall(); }

  // Keyboard, as DOS reads it: one byte per call; an extended key is a 0
  // followed, on the next call, by its scan code. ReadKeyByte waits for a
  // key, except once the keyboard has gone: then it says so at once.
  virtual KeyByte ReadKeyByte() = 0;
  // True while a key byte waits to be read; never once the keyboard has
  // gone and what it sent has been read.
  virtual bool KeyWaiting() = 0;

  // Speaker: the error tone and the console bell (both are the terminal bell).
  virtual void Tone(int hertz, int millis) = 0;
  virtual void Bell() = 0;
  // Waits, showing what screen memory holds.
  virtual void Delay(int millis) = 0;

  // The pending I/O result of the full screen's file and directory
  // operations; who sets and who takes it, in which order: io_result.h.
  IoResult& Io() { return io_; }

 protected:
  static int Index(int row, int col) { return (row - 1) * kScreenCols + (col - 1); }
  Cell screen_[kScreenRows * kScreenCols];
  IoResult io_;

 private:
  uint16_t cursor_shape_ = 0x0607;
  int cursor_row_ = 1;
  int cursor_col_ = 1;
  uint64_t changes_ = 0;
  int terminal_rows_ = kScreenRows;
  int terminal_cols_ = kScreenCols;
};

}  // namespace stylar
