#pragma once
// The calendar's own day count: the Julian calendar before 15 October 1582,
// the Gregorian from then on, numbered so that day 1 is 1 January 1980.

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

// Returns the day number of a date; days before 1 January 1980 are 0 and
// negative. A date before 15 October 1582 is read in the Julian calendar.
// Meant for years 1 to 10^9; there is no failure.
long DateToDayNumber(const CalendarDate& date);

// Returns the date of a day number, Gregorian from day -145078 (15 October
// 1582) on and Julian before it. Meant for the day numbers of years 1 to 10^9.
CalendarDate DayNumberToDate(long day_number);

// Returns the weekday of a day number (day 1 is a Tuesday, 2); any number.
int DayOfWeek(long day_number);

// Returns the date brought back into its calendar and its weekday: day 32 of
// January is 1 February, day 0 the last day of the month before, and the
// Julian 5 to 14 October 1582 read as 15 to 24 October.
WeekdayDate NormalizeDate(const CalendarDate& date);

}  // namespace calendar
