#include "date_arithmetic.h"

#include <cmath>

namespace calendar {

namespace {

// Below these the Julian calendar applies. They differ by the ten days the
// change dropped: -145078 to -145069 are the Julian 5 to 14 October 1582 when
// counted from a date, and -145078 is read back as the Gregorian 15 October.
constexpr double kFirstGregorianStart = -145068.0;
constexpr double kFirstGregorianDay = -145078.0;

// Julian day number of day 0 (31 December 1979).
constexpr double kJulianDayOfDayZero = 2444239.0;

}  // namespace

long DateToDayNumber(const CalendarDate& date) {
  double month = static_cast<double>(date.month);
  double year = static_cast<double>(date.year);
  // Counting March as the first month puts the leap day at the end of the year.
  if (date.month == 1 || date.month == 2) {
    month += 12;
    year -= 1;
  }
  const double start = std::floor(365.25 * year) + std::trunc(30.6001 * (month + 1)) +
                       static_cast<double>(date.day) - 723244.0;
  if (start < kFirstGregorianStart) return static_cast<long>(start);
  const double century = std::floor(year / 100);
  return static_cast<long>(start + 2 - century + std::floor(century / 4));
}

CalendarDate DayNumberToDate(long day_number) {
  const double number = static_cast<double>(day_number);
  const double julian_day = number + kJulianDayOfDayZero;
  double a = julian_day;
  if (number >= kFirstGregorianDay) {
    const double alpha = std::trunc((julian_day - 1867216.25) / 36524.25);
    a = julian_day + 1 + alpha - std::floor(alpha / 4);
  }
  const double b = a + 1524;
  const double c = std::trunc((b - 122.1) / 365.25);
  const double d = std::trunc(365.25 * c);
  const double e = std::trunc((b - d) / 30.6001);

  CalendarDate date;
  date.day = static_cast<long>(b - d - std::trunc(30.6001 * e));
  date.month = static_cast<long>(e <= 13 ? e - 1 : e - 13);
  date.year = static_cast<long>(date.month > 2 ? c - 4716 : c - 4715);
  return date;
}

int DayOfWeek(long day_number) {
  // The weekday repeats every 7 days: any day number, however far from 1980,
  // has the weekday of its remainder by 7, brought into 0 to 6 for a day
  // before 1980 (day 1 is a Tuesday, 2).
  long remainder = day_number % 7;
  if (remainder < 0) remainder += 7;
  return static_cast<int>((remainder + 1) % 7);
}

WeekdayDate NormalizeDate(const CalendarDate& date) {
  const long number = DateToDayNumber(date);
  return WeekdayDate{DayNumberToDate(number), DayOfWeek(number)};
}

}  // namespace calendar
