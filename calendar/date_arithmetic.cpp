#include "date_arithmetic.h"

#include <cmath>

namespace calendar {

namespace {

// Julian day number of day 0 (31 December 1979).
constexpr double kJulianDayOfDayZero = 2444239.0;

// The day number of a date in the Julian calendar alone.
double JulianCount(const CalendarDate& date) {
  double month = static_cast<double>(date.month);
  double year = static_cast<double>(date.year);
  // Counting March as the first month puts the leap day at the end of the year.
  if (date.month == 1 || date.month == 2) {
    month += 12;
    year -= 1;
  }
  return std::floor(365.25 * year) + std::trunc(30.6001 * (month + 1)) +
         static_cast<double>(date.day) - 723244.0;
}

// The Gregorian correction of a Julian count, from the year as counted from March.
double GregorianCorrection(const CalendarDate& date) {
  const bool from_march = date.month == 1 || date.month == 2;
  const double year = static_cast<double>(from_march ? date.year - 1 : date.year);
  const double century = std::floor(year / 100);
  return 2 - century + std::floor(century / 4);
}

}  // namespace

Reform ReformAfter(const CalendarDate& last_julian_day) {
  const long first_day = static_cast<long>(JulianCount(last_julian_day)) + 1;
  const CalendarDate first_date = DayNumberToDate(first_day, kGregorianThroughout);
  return Reform{first_day, static_cast<long>(JulianCount(first_date))};
}

long DateToDayNumber(const CalendarDate& date, const Reform& reform) {
  const double start = JulianCount(date);
  if (start < static_cast<double>(reform.first_gregorian_count)) return static_cast<long>(start);
  return static_cast<long>(start + GregorianCorrection(date));
}

CalendarDate DayNumberToDate(long day_number, const Reform& reform) {
  const double julian_day = static_cast<double>(day_number) + kJulianDayOfDayZero;
  double a = julian_day;
  if (day_number >= reform.first_gregorian_day) {
    // floor, not a cut toward zero: the two differ only before the year 400,
    // which the Gregorian calendar reaches when it is used throughout.
    const double alpha = std::floor((julian_day - 1867216.25) / 36524.25);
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

WeekdayDate NormalizeDate(const CalendarDate& date, const Reform& reform) {
  const long number = DateToDayNumber(date, reform);
  return WeekdayDate{DayNumberToDate(number, reform), DayOfWeek(number)};
}

}  // namespace calendar
