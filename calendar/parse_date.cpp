#include "parse_date.h"

#include <array>
#include <string>

namespace calendar {

namespace {

constexpr std::array<std::string_view, 12> kMonthAbbreviations = {
    "JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

// Returns 1 to 12 for the last abbreviation found in text, 0 for none.
long FindMonthName(std::string_view capitals) {
  long month = 0;
  for (size_t i = 0; i < kMonthAbbreviations.size(); ++i) {
    if (capitals.find(kMonthAbbreviations[i]) != std::string_view::npos) {
      month = static_cast<long>(i) + 1;
    }
  }
  return month;
}

// Returns the decimal value of a field, spaces removed; 0 when it is empty
// or not a number.
long ReadField(std::string_view field) {
  std::string digits;
  for (char c : field) {
    if (c != ' ') digits += c;
  }
  size_t pos = 0;
  bool negative = false;
  if (pos < digits.size() && (digits[pos] == '+' || digits[pos] == '-')) {
    negative = digits[pos] == '-';
    ++pos;
  }
  if (pos == digits.size()) return 0;
  long value = 0;
  for (; pos < digits.size(); ++pos) {
    const char c = digits[pos];
    if (c < '0' || c > '9') return 0;
    if (value < kFieldLimit) value = value * 10 + (c - '0');
  }
  if (value > kFieldLimit) value = kFieldLimit;
  return negative ? -value : value;
}

}  // namespace

std::string ToCapitals(std::string_view text) {
  std::string capitals(text);
  for (char& c : capitals) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return capitals;
}

CalendarDate ParseDate(std::string_view text, char separator) {
  const std::string capitals = ToCapitals(text);
  const std::string_view view = capitals;
  const long named_month = FindMonthName(capitals);

  std::array<long, 3> fields = {0, 0, 0};
  size_t pos = 0;
  for (size_t i = 0; i < fields.size(); ++i) {
    const size_t end = pos < view.size() ? view.find(separator, pos) : std::string_view::npos;
    const size_t stop = end == std::string_view::npos ? view.size() : end;
    // A named month's field is skipped whole, however long the word is, so
    // that "january/1/1992" still finds the day and the year.
    if (!(i == 0 && named_month != 0) && pos < stop) {
      fields[i] = ReadField(view.substr(pos, stop - pos));
    }
    pos = end == std::string_view::npos ? view.size() : end + 1;
  }
  if (named_month != 0) fields[0] = named_month;
  return CalendarDate{fields[0], fields[1], fields[2]};
}

}  // namespace calendar
