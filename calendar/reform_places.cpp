/*
 * Resolves a WHERE in a fixed order: the two words for a single calendar, then the country table,
 * then a written date. Words and codes are compared in capitals, while the date reader gets the
 * text as given. Table rows go to ReformAfter without the checks a written date gets, so a new row
 * has to hold a real Julian date from 1582-10-04 on.
 */
#include "reform_places.h"

#include <array>
#include <string>

#include "parse_date.h"

namespace calendar {

namespace {

// The rows stay sorted by code, as ReformPlaces promises, and 34 has to grow with each new row.
constexpr std::array<ReformPlace, 34> kPlaces = {{
    {"AL", {11, 30, 1912}}, {"AT", {10, 5, 1583}},  {"AU", {9, 2, 1752}},  {"BE", {12, 14, 1582}},
    {"BG", {3, 31, 1916}},  {"CA", {9, 2, 1752}},   {"CH", {2, 28, 1655}}, {"CN", {12, 18, 1911}},
    {"CZ", {1, 6, 1584}},   {"DE", {2, 18, 1700}},  {"DK", {2, 18, 1700}}, {"ES", {10, 4, 1582}},
    {"FI", {2, 17, 1753}},  {"FR", {12, 9, 1582}},  {"GB", {9, 2, 1752}},  {"GR", {3, 9, 1924}},
    {"HU", {10, 21, 1587}}, {"IS", {11, 16, 1700}}, {"IT", {10, 4, 1582}}, {"JP", {12, 18, 1918}},
    {"LI", {2, 1, 1918}},   {"LU", {12, 14, 1582}}, {"LV", {2, 1, 1918}},  {"NL", {12, 14, 1582}},
    {"NO", {2, 18, 1700}},  {"PL", {10, 4, 1582}},  {"PT", {10, 4, 1582}}, {"RO", {3, 31, 1919}},
    {"RU", {1, 31, 1918}},  {"SE", {2, 17, 1753}},  {"SI", {3, 4, 1919}},  {"TR", {12, 18, 1926}},
    {"US", {9, 2, 1752}},   {"YU", {3, 4, 1919}},
}};

// The value of count decimal digits at text[pos], or -1 when one is not a digit.
long Digits(std::string_view text, size_t pos, size_t count) {
  long value = 0;
  // There is no bounds check here: the caller has already made sure that text is long enough.
  for (size_t i = pos; i < pos + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

// Every fourth year is a leap year, so February 1700 has 29 days. month must be 1 to 12, as it
// picks the table entry.
long JulianMonthLength(long month, long year) {
  static constexpr long kLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && year % 4 == 0 ? 29 : kLengths[month - 1];
}

bool IsBefore(const CalendarDate& a, const CalendarDate& b) {
  if (a.year != b.year) return a.year < b.year;
  if (a.month != b.month) return a.month < b.month;
  return a.day < b.day;
}

// A Julian date written YYYY-MM-DD, or nothing.
std::optional<CalendarDate> ReadJulianDate(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const CalendarDate date{Digits(text, 5, 2), Digits(text, 8, 2), Digits(text, 0, 4)};
  // The month is checked before the day because it indexes the length table. A -1 from Digits
  // fails these tests too.
  if (date.year < 0 || date.month < 1 || date.month > 12 || date.day < 1 ||
      date.day > JulianMonthLength(date.month, date.year))
    return std::nullopt;
  return date;
}

}  // namespace

std::span<const ReformPlace> ReformPlaces() { return kPlaces; }

std::optional<Reform> ParseReform(std::string_view where) {
  const std::string capitals = ToCapitals(where);
  if (capitals == "GREGORIAN") return kGregorianThroughout;
  if (capitals == "JULIAN") return kJulianThroughout;
  for (const ReformPlace& place : kPlaces) {
    if (capitals == place.code) return ReformAfter(place.last_julian_day);
  }
  const std::optional<CalendarDate> date = ReadJulianDate(where);
  // The comparison is strict: 1582-10-04 is accepted and 1582-10-03 is refused.
  if (!date || IsBefore(*date, kFirstPossibleLastJulianDay)) return std::nullopt;
  return ReformAfter(*date);
}

}  // namespace calendar
