#pragma once
// The calendar's own day count, numbered so that day 1 is 1 January 1980:
// the Julian calendar up to a change of calendar and the Gregorian from
// then on. By default the change is that of October 1582 (the 4th followed
// by the 15th); a Reform names another.
#include <climits>

namespace calendar {

// A date as month (1..12), day (1..31) and year. The fields are wide so that
// rolled-over or out-of-range values can be held and compared without wrapping.
struct CalendarDate {
  long month = 0;
  long day = 0;
  long year = 0;
  bool operator==(const CalendarDate&) const = default;
};

// A date together with its weekday, 0 for Sunday to 6 for Saturday.
struct WeekdayDate {
  CalendarDate date;
  int weekday = 0;
};

// Where the Julian calendar ends. Day numbers below first_gregorian_day are
// Julian days. A date is counted in the Julian calendar while its Julian
// count (the day number the Julian calendar alone gives it) is below
// first_gregorian_count, that of the first Gregorian day's date; so a date
// that the change dropped is read as a Julian date and lands after the
// change, as day 32 of a month lands in the next.
struct Reform {
  long first_gregorian_day;
  long first_gregorian_count;
  bool operator==(const Reform&) const = default;
};

inline constexpr Reform kReform1582{-145078, -145068};
inline constexpr Reform kGregorianThroughout{LONG_MIN, LONG_MIN};
inline constexpr Reform kJulianThroughout{LONG_MAX, LONG_MAX};

// Returns the change whose last Julian day is the given Julian date (from
// 4 October 1582 on); the next day is the Gregorian day with the next day
// number. No failure; the caller checks the date.
Reform ReformAfter(const CalendarDate& last_julian_day);

// Returns the day number of a date; days before 1 January 1980 are 0 and
// negative. Meant for years 1 to 10^9; there is no failure.
long DateToDayNumber(const CalendarDate& date, const Reform& reform = kReform1582);

// Returns the date of a day number: Julian before reform.first_gregorian_day,
// Gregorian from it on. Meant for the day numbers of years 1 to 10^9.
CalendarDate DayNumberToDate(long day_number, const Reform& reform = kReform1582);

// Returns the weekday of a day number (day 1 is a Tuesday, 2); any number.
int DayOfWeek(long day_number);

// Returns the date brought back into its calendar and its weekday: day 32 of
// January is 1 February, day 0 the last day of the month before, and a date
// that the change dropped (the Julian 5 to 14 October 1582) read as the
// Gregorian days after the change (15 to 24 October).
WeekdayDate NormalizeDate(const CalendarDate& date, const Reform& reform = kReform1582);

}  // namespace calendar
