#pragma once
// The console that TEXFILL talks to: an 80 x 25 text screen with a cursor,
// and line input. Rows and columns count from 1.
#include <optional>
#include <string>
#include <string_view>

namespace texfill {

class Console {
 public:
  virtual ~Console() = default;

  // Clears the screen and puts the cursor at row 1, column 1.
  virtual void ClearScreen() = 0;
  // Puts the cursor at a row and column; later text is written from there.
  virtual void MoveTo(int row, int col) = 0;
  // Blanks the rest of the cursor's row (a plain text console cannot).
  virtual void ClearToEndOfLine() = 0;
  // Writes text at the cursor, which ends after it.
  virtual void Write(std::string_view text) = 0;
  // Writes a figure that is rewritten in place many times in a row (the
  // running total). The console may skip an update that a later one would
  // overwrite before anyone could read it; the last one always shows.
  virtual void ShowProgress(int row, int col, std::string_view text) = 0;
  // Reads the line typed as an answer. Returns nothing at the end of input.
  virtual std::optional<std::string> ReadLine() = 0;
  // Sends out everything written so far.
  virtual void Flush() = 0;
  // Ends a partly written line and sends everything out, so that a message
  // on standard error starts on a line of its own.
  virtual void Finish() = 0;
};

}  // namespace texfill
