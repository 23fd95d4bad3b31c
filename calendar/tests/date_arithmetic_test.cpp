/*
 * Checks the conversions between dates, day numbers and weekdays against two independent
 * calendars, a walk day by day and the one in std::chrono, and then against fixed values at the
 * edges. Day numbers count 1 January 1980 as 1 and run below zero before it; weekdays run from 0
 * for Sunday to 6 for Saturday. The walk also supplies the days that each month's grid must hold.
 */
#include "date_arithmetic.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "date_printer.h"
#include "month_grid.h"

namespace calendar {
namespace {

// An independent calendar: month lengths and the two leap rules, stepping
// one day at a time, with 4 October 1582 followed by 15 October.
bool IsJulian(long year, long month) { return year < 1582 || (year == 1582 && month < 10); }

// Takes months 1 to 12. The year 1500 is Julian and divisible by 4, so February has 29 days; 1900
// is Gregorian, divisible by 100 but not by 400, so it has 28. October 1582 gives 31, the number
// of its last day and not a count of its days.
long DaysInMonth(long month, long year) {
  static constexpr long kLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month != 2) return kLengths[month - 1];
  const bool leap =
      IsJulian(year, month) ? year % 4 == 0 : (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return leap ? 29 : 28;
}

CalendarDate NextDay(CalendarDate date) {
  // Has to come before the length test, where day 4 of 31 would simply become the 5th.
  if (date == CalendarDate{10, 4, 1582}) return CalendarDate{10, 15, 1582};
  if (date.day < DaysInMonth(date.month, date.year)) {
    ++date.day;
  } else if (date.month < 12) {
    date = CalendarDate{date.month + 1, 1, date.year};
  } else {
    date = CalendarDate{1, 1, date.year + 1};
  }
  return date;
}

// Every day from 1 January 100 to 31 December 2400, numbered from the known
// anchor 1 January 1980 (day 1, a Tuesday).
TEST(DayCount, MatchesAWalkDayByDayAcrossTheChangeOfCalendar) {
  // The position in this list serves as the day count, so the dropped days of 1582 must not take
  // up places in it.
  std::vector<CalendarDate> days;
  for (CalendarDate d{1, 1, 100}; d.year <= 2400; d = NextDay(d)) {
    days.push_back(d);
  }
  long anchor = -1;
  for (size_t i = 0; i < days.size(); ++i) {
    if (days[i] == CalendarDate{1, 1, 1980}) anchor = static_cast<long>(i);
  }
  // Every number below is measured from the anchor, so the test cannot go on without it.
  ASSERT_GE(anchor, 0);

  int failures = 0;
  // Stops after ten failures, since one wrong rule could otherwise report hundreds of thousands of
  // days.
  for (size_t i = 0; i < days.size() && failures < 10; ++i) {
    // The anchor itself gets 1 and the day before it 0.
    const long number = static_cast<long>(i) - anchor + 1;
    // Day 1 gives (0 + 2) % 7 = 2, Tuesday. The remainder of a negative number is negative in C++,
    // so 7 is added and the remainder taken again: day -2 gives -1, then 6, Saturday.
    const int weekday = static_cast<int>(((number - 1 + 2) % 7 + 7) % 7);
    const CalendarDate& date = days[i];
    if (DateToDayNumber(date) != number || !(DayNumberToDate(number) == date) ||
        DayOfWeek(number) != weekday) {
      ++failures;
      ADD_FAILURE() << date << " should be day " << number << ", weekday " << weekday
                    << "; got day " << DateToDayNumber(date) << ", date " << DayNumberToDate(number)
                    << ", weekday " << DayOfWeek(number);
    }
  }

  // Each month's grid: day 1 under its walked weekday, then the walked days.
  failures = 0;
  // Has no step of its own: the inner loop moves i on to the first day of the next month.
  for (size_t i = 0; i < days.size() && failures < 10;) {
    const CalendarDate first = days[i];
    const int weekday = static_cast<int>(((static_cast<long>(i) - anchor + 2) % 7 + 7) % 7);
    std::vector<int> walked;
    for (; i < days.size() && days[i].month == first.month && days[i].year == first.year; ++i) {
      walked.push_back(static_cast<int>(days[i].day));
    }
    const MonthCells cells = FillCells(first.month, first.year);
    // Position 0 is the first Sunday cell and last is the position of the final day, hence the + 1
    // for the end. October 1582 starts on a Monday and has 21 days, so it fills positions 1 to 21.
    const std::vector<int> filled(cells.days.begin() + weekday,
                                  cells.days.begin() + cells.last + 1);
    bool blanks = true;
    for (int p = 0; p < weekday; ++p) blanks = blanks && cells.days[p] == 0;
    if (filled != walked || !blanks) {
      ++failures;
      ADD_FAILURE() << "grid of " << first.month << '/' << first.year << ": " << filled.size()
                    << " days from position " << weekday << ", walked " << walked.size();
    }
  }
}

// From 1583 to the last year, the standard library's civil calendar is an
// independent Gregorian count: month lengths and the weekday of each 1st.
TEST(DayCount, MatchesTheCivilCalendarUpToTheLastYear) {
  namespace chrono = std::chrono;
  int failures = 0;
  // 1583 is the first year that is Gregorian throughout, and 32767 is the largest year std::chrono
  // can hold.
  for (int y = 1583; y <= 32767 && failures < 10; ++y) {
    for (unsigned m = 1; m <= 12; ++m) {
      const chrono::year_month month{chrono::year{y}, chrono::month{m}};
      const chrono::sys_days first{month / 1};
      // The civil calendar ends with 32767, so the length is its last day.
      const long length =
          static_cast<unsigned>(chrono::year_month_day_last{month / chrono::last}.day());
      const int weekday = static_cast<int>(chrono::weekday{first}.c_encoding());

      const CalendarDate date{static_cast<long>(m), 1, y};
      // Built as a CalendarDate because for December 32767 it is 1 January 32768, a year past the
      // end of std::chrono's range.
      const CalendarDate following =
          m == 12 ? CalendarDate{1, 1, y + 1L} : CalendarDate{static_cast<long>(m) + 1, 1, y};
      const long number = DateToDayNumber(date);
      // The month's length comes out as the distance between two firsts, so an error in either day
      // number shows up here.
      const long counted = DateToDayNumber(following) - number;
      if (counted != length || DayOfWeek(number) != weekday || !(DayNumberToDate(number) == date)) {
        ++failures;
        ADD_FAILURE() << date << ": " << counted << " days from weekday " << DayOfWeek(number)
                      << ", read back as " << DayNumberToDate(number) << "; expected " << length
                      << " days from weekday " << weekday;
      }
    }
  }
}

// The weekday belongs to the expected date, with 0 for Sunday.
struct NormalizeCase {
  CalendarDate given;
  CalendarDate expected;
  int weekday;
};

// Day 0 is the day before the 1st, so 0 March 1992 is 29 February, and a day past the month's end
// runs on into the next, so 32 January is 1 February.
TEST(NormalizeDate, RollsDaysIntoTheirMonthAndAcrossTheChange) {
  const NormalizeCase cases[] = {
      {{1, 32, 1992}, {2, 1, 1992}, 6},
      {{3, 0, 1992}, {2, 29, 1992}, 6},
      {{1, 0, 1992}, {12, 31, 1991}, 2},
      {{2, 29, 1900}, {3, 1, 1900}, 4},
      {{2, 29, 1500}, {2, 29, 1500}, 6},  // a Julian leap year
      {{10, 4, 1582}, {10, 4, 1582}, 4},
      // The ten Julian days that were dropped read as the Gregorian ones.
      {{10, 5, 1582}, {10, 15, 1582}, 5},
      {{10, 14, 1582}, {10, 24, 1582}, 0},
      {{10, 15, 1582}, {10, 15, 1582}, 5},
      {{12, 32, 32767}, {1, 1, 32768}, 1},
      {{1, 1, 1980}, {1, 1, 1980}, 2},
      {{12, 31, 1979}, {12, 31, 1979}, 1},
  };
  for (const NormalizeCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.given);
    const WeekdayDate result = NormalizeDate(c.given);
    EXPECT_EQ(result.date, c.expected) << result.date;
    EXPECT_EQ(result.weekday, c.weekday);
  }
}

// 4 and 15 October 1582 are neighbours, so their numbers differ by 1. The Julian 14th lies ten
// days after the 4th, at -145069, which is also the number of the Gregorian 24th.
TEST(DayNumber, IsCountedFromTheFirstOf1980AndHoldsTheThresholds) {
  EXPECT_EQ(DateToDayNumber({1, 1, 1980}), 1);
  EXPECT_EQ(DateToDayNumber({12, 31, 1979}), 0);
  EXPECT_EQ(DateToDayNumber({10, 4, 1582}), -145079);
  EXPECT_EQ(DateToDayNumber({10, 15, 1582}), -145078);
  EXPECT_EQ(DateToDayNumber({10, 14, 1582}), -145069);  // the Julian 14th
  EXPECT_EQ(DayNumberToDate(-145079), (CalendarDate{10, 4, 1582}));
  EXPECT_EQ(DayNumberToDate(-145078), (CalendarDate{10, 15, 1582}));
}

// Checks the pattern and not particular weekdays: the result stays within 0 to 6, repeats after 7
// days and moves on by one each day, including from 6 back to 0 and across zero.
TEST(DayOfWeek, IsTheSameForNumbersFarOutsideTheUsualRange) {
  const long numbers[] = {-28001, -28000, -1, 0, 27999, 28000, 28001, 11'000'000, -700'000};
  for (long n : numbers) {
    SCOPED_TRACE(n);
    const int weekday = DayOfWeek(n);
    EXPECT_GE(weekday, 0);
    EXPECT_LE(weekday, 6);
    EXPECT_EQ(DayOfWeek(n + 7), weekday);
    EXPECT_EQ(DayOfWeek(n + 1), (weekday + 1) % 7);
  }
}

}  // namespace
}  // namespace calendar
