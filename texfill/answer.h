#pragma once
// The rules by which a typed line becomes an answer: those of the console's
// line input, which the script form's length follows too.
#include <optional>
#include <string>
#include <string_view>

namespace texfill {

struct Answer {
  bool accepted = false;  // false: refused, "Redo from start"
  bool quoted = false;    // the answer was given between double quotes
  std::string text;
};

// Turns one typed line (without its line end) into an answer. Leading spaces
// and tabs are dropped. A quoted answer is the text between the quotes; one
// without a closing quote runs to the end of the line; anything but blanks
// after the closing quote refuses it. An unquoted answer loses its trailing
// spaces and is refused when it holds a comma.
Answer ParseAnswer(std::string_view line);

// The length in K that an accepted answer gives, rounded to single precision.
// Accepts an optional sign, digits with an optional decimal point, and an
// optional exponent (E or D, as "1.5E3"); the empty answer is 0. Returns
// nothing for a quoted answer, any other form, or a value beyond the range of
// single precision.
std::optional<float> ParseLength(const Answer& answer);

// True only for the single letter Y or y.
bool IsYes(const Answer& answer);

}  // namespace texfill
