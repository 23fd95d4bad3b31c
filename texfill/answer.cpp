/*
 * Turns a typed line into a usable value in two stages. ParseAnswer strips blanks and quotes and
 * decides whether the line is accepted. ParseLength and IsYes then interpret the result, and both
 * check accepted first, because a refused answer can still carry text.
 */
#include "answer.h"

#include <cmath>
#include <cstdlib>

namespace texfill {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// True when text is [sign] digits [. digits] [exponent] with at least one
// digit before the exponent.
bool IsNumberForm(std::string_view text) {
  // The digits are counted on both sides of the point together, so ".5" and "5." pass and "."
  // fails.
  size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    size_t exponent_digits = 0;
    while (i < text.size() && IsDigit(text[i])) ++i, ++exponent_digits;
    if (exponent_digits == 0) return false;
  }
  return i == text.size();
}

}  // namespace

Answer ParseAnswer(std::string_view line) {
  Answer answer;
  size_t start = 0;
  while (start < line.size() && IsBlank(line[start])) ++start;
  std::string_view rest = line.substr(start);

  if (!rest.empty() && rest[0] == '"') {
    answer.quoted = true;
    size_t close = rest.find('"', 1);
    if (close == std::string_view::npos) {
      answer.text = std::string(rest.substr(1));
      answer.accepted = true;
      return answer;
    }
    answer.text = std::string(rest.substr(1, close - 1));
    for (size_t i = close + 1; i < rest.size(); ++i) {
      if (!IsBlank(rest[i])) return answer;
    }
    answer.accepted = true;
    return answer;
  }

  if (rest.find(',') != std::string_view::npos) return answer;
  // Only spaces go here: a trailing tab stays in the text, and ParseLength then refuses it.
  size_t end = rest.size();
  while (end > 0 && rest[end - 1] == ' ') --end;
  answer.text = std::string(rest.substr(0, end));
  answer.accepted = true;
  return answer;
}

std::optional<float> ParseLength(const Answer& answer) {
  if (!answer.accepted || answer.quoted) return std::nullopt;
  if (answer.text.empty()) return 0.0f;
  // strtof alone would also take leading blanks, hexadecimal, "inf", "nan" or a number followed by
  // other text, so the form is checked first.
  if (!IsNumberForm(answer.text)) return std::nullopt;
  std::string number = answer.text;
  // strtof does not know D as an exponent mark: "1.5D1" becomes "1.5E1" and gives 15.
  for (char& c : number) {
    if (c == 'd' || c == 'D') c = 'E';
  }
  // strtof rounds the decimal once, straight to the nearest single-precision
  // value; going through double first could round twice.
  float value = std::strtof(number.c_str(), nullptr);
  if (std::isinf(value)) return std::nullopt;
  return value;
}

// A quoted "Y" counts as well, whereas ParseLength refuses quoted answers.
bool IsYes(const Answer& answer) {
  return answer.accepted && (answer.text == "Y" || answer.text == "y");
}

}  // namespace texfill
