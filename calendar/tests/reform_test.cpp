// The change of calendar where the user lives, against an oracle of its
// own: Julian dates counted by the four-year cycle alone, Gregorian dates
// by the standard library's civil calendar, and the change as "the last
// Julian day, then the Gregorian day with the next number".
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "date_arithmetic.h"
#include "date_printer.h"
#include "month_grid.h"
#include "reform_places.h"
#include "run_calendar_fixture.h"

namespace calendar {
namespace {

namespace chrono = std::chrono;

using testing::CalendarFile;

// Days of the civil calendar (1970-01-01 is 0).
long CivilDays(long year, long month, long day) {
  const chrono::year_month_day date{chrono::year{static_cast<int>(year)},
                                    chrono::month{static_cast<unsigned>(month)},
                                    chrono::day{static_cast<unsigned>(day)}};
  return chrono::sys_days{date}.time_since_epoch().count();
}

// The Julian calendar: days from 1 January of the year 1, then on the civil
// scale, on which the Julian 1 January 1 is the Gregorian 30 December 0.
long JulianDays(long year, long month, long day) {
  static constexpr long kBefore[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  const long count = 365 * (year - 1) + (year - 1) / 4 + kBefore[month - 1] +
                     (month > 2 && year % 4 == 0 ? 1 : 0) + day - 1;
  return count + CivilDays(0, 12, 30);
}

long JulianMonthLength(long month, long year) {
  static constexpr long kLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && year % 4 == 0 ? 29 : kLengths[month - 1];
}

// The calendar's day number of a civil day: 1 January 1980 is day 1.
long DayNumberOf(long civil_days) { return civil_days - CivilDays(1979, 12, 31); }

int WeekdayOf(long civil_days) {
  return static_cast<int>(chrono::weekday{chrono::sys_days{chrono::days{civil_days}}}.c_encoding());
}

CalendarDate CivilDate(long civil_days) {
  const chrono::year_month_day date{chrono::sys_days{chrono::days{civil_days}}};
  return CalendarDate{static_cast<unsigned>(date.month()),
                      static_cast<unsigned>(date.day()),
                      static_cast<int>(date.year())};
}

struct OracleDay {
  long civil_days;
  CalendarDate date;
};

// Every day from the 1st of the Julian month before the last Julian day to
// the end of the Gregorian month after the first Gregorian day.
std::vector<OracleDay> DaysAround(const CalendarDate& last_julian_day) {
  std::vector<OracleDay> days;
  CalendarDate date = last_julian_day.month == 1
                          ? CalendarDate{12, 1, last_julian_day.year - 1}
                          : CalendarDate{last_julian_day.month - 1, 1, last_julian_day.year};
  long civil = JulianDays(date.year, date.month, date.day);
  for (; !(date == last_julian_day); ++civil) {
    days.push_back({civil, date});
    date.day += 1;
    if (date.day > JulianMonthLength(date.month, date.year)) {
      date = date.month == 12 ? CalendarDate{1, 1, date.year + 1}
                              : CalendarDate{date.month + 1, 1, date.year};
    }
  }
  days.push_back({civil++, date});
  const long first_gregorian = civil;
  for (int months_begun = 0;; ++civil) {
    const CalendarDate day = CivilDate(civil);
    if (day.day == 1 && civil != first_gregorian && ++months_begun == 2) break;
    days.push_back({civil, day});
  }
  return days;
}

// The grid the oracle gives each month of days: day 1's weekday blank cells, then the days.
std::map<std::pair<long, long>, std::vector<int>> OracleGrids(const std::vector<OracleDay>& days) {
  std::map<std::pair<long, long>, std::vector<int>> grids;
  for (const OracleDay& day : days) {
    std::vector<int>& grid = grids[{day.date.year, day.date.month}];
    if (grid.empty()) grid.assign(static_cast<size_t>(WeekdayOf(day.civil_days)), 0);
    grid.push_back(static_cast<int>(day.date.day));
  }
  return grids;
}

std::vector<int> Grid(const MonthCells& cells) {
  return std::vector<int>(cells.days.begin(), cells.days.begin() + cells.last + 1);
}

void ExpectChangeMatchesTheOracle(const std::string& where, const CalendarDate& last_julian_day) {
  SCOPED_TRACE(where);
  const std::optional<Reform> reform = ParseReform(where);
  ASSERT_TRUE(reform.has_value());
  const std::vector<OracleDay> days = DaysAround(last_julian_day);
  int failures = 0;
  for (const OracleDay& day : days) {
    const long number = DayNumberOf(day.civil_days);
    if (DateToDayNumber(day.date, *reform) != number ||
        !(DayNumberToDate(number, *reform) == day.date) ||
        DayOfWeek(number) != WeekdayOf(day.civil_days)) {
      if (++failures > 5) break;
      ADD_FAILURE() << day.date << " should be day " << number << "; got day "
                    << DateToDayNumber(day.date, *reform) << ", date "
                    << DayNumberToDate(number, *reform);
    }
  }
  // The grid of every month from the one before the change to the one after.
  const auto grids = OracleGrids(days);
  EXPECT_GE(grids.size(), 3u);
  for (const auto& [month, grid] : grids) {
    EXPECT_EQ(Grid(FillCells(month.second, month.first, *reform)), grid)
        << month.second << '/' << month.first;
  }
}

TEST(Reform, EveryCountrysChangeMatchesTheOracle) {
  EXPECT_EQ(ReformPlaces().size(), 34u);
  for (const ReformPlace& place : ReformPlaces()) {
    ExpectChangeMatchesTheOracle(std::string(place.code), place.last_julian_day);
  }
}

// Dates of changes that no country made: the first possible one, a Julian
// leap day the Gregorian calendar lacks, a Gregorian 1st that the change
// drops, changes across a year's end and (far in the future, where the
// calendars lie more than a month apart) across a whole dropped month.
TEST(Reform, ChangesAtAnyDateMatchTheOracle) {
  const std::pair<const char*, CalendarDate> cases[] = {
      {"1582-10-04", {10, 4, 1582}},
      {"1700-02-29", {2, 29, 1700}},
      {"1918-01-20", {1, 20, 1918}},
      {"1899-12-31", {12, 31, 1899}},
      {"2024-12-25", {12, 25, 2024}},
      {"5000-01-31", {1, 31, 5000}},
      {"9999-12-31", {12, 31, 9999}},
  };
  for (const auto& [where, date] : cases) ExpectChangeMatchesTheOracle(where, date);
}

TEST(Reform, TheFirstOfItsKindIsTheDefault) {
  EXPECT_EQ(ParseReform("IT"), kReform1582);
  EXPECT_EQ(ParseReform("1582-10-04"), kReform1582);
  EXPECT_EQ(ReformAfter(kFirstPossibleLastJulianDay), kReform1582);
}

// A calendar used throughout, every month of the years 100 to 32767: its
// length, the weekday of its 1st and the date read back.
TEST(Reform, ACalendarThroughoutMatchesItsOracle) {
  struct Case {
    const char* label;
    Reform reform;
    long (*oracle)(long, long, long);
  } const cases[] = {
      {"gregorian", kGregorianThroughout, CivilDays},
      {"julian", kJulianThroughout, JulianDays},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(ParseReform(c.label), c.reform);
    int failures = 0;
    for (long y = 100; y <= 32767 && failures < 10; ++y) {
      for (long m = 1; m <= 12; ++m) {
        const long first = c.oracle(y, m, 1);
        // December has 31 days in both, and the civil calendar ends with 32767.
        const long length = m == 12 ? 31 : c.oracle(y, m + 1, 1) - first;
        const CalendarDate date{m, 1, y};
        const CalendarDate following =
            m == 12 ? CalendarDate{1, 1, y + 1} : CalendarDate{m + 1, 1, y};
        const long number = DateToDayNumber(date, c.reform);
        const long counted = DateToDayNumber(following, c.reform) - number;
        if (number != DayNumberOf(first) || counted != length ||
            DayOfWeek(number) != WeekdayOf(first) || !(DayNumberToDate(number, c.reform) == date)) {
          ++failures;
          ADD_FAILURE() << date << ": day " << number << " of " << counted << " days, read back as "
                        << DayNumberToDate(number, c.reform) << "; expected day "
                        << DayNumberOf(first) << " of " << length;
        }
      }
    }
  }
}

// Britain's month of the change and Russia's, which crosses from January
// into February: the files as a user sees them.
TEST(Reform, WritesTheMonthsOfAChangeAsOctober1582IsWritten) {
  const Reform britain = *ParseReform("gb");
  EXPECT_EQ(FormatMonth(9, 1752, britain),
            CalendarFile("@MONTH = September 1752",
                         {"@CalendarDates = \t\t\t1\t2\t14\t15\t16",
                          "@CalendarDates = \t17\t18\t19\t20\t21\t22\t23",
                          "@CalendarDates = \t24\t25\t26\t27\t28\t29\t30"}));
  const Reform russia = *ParseReform("Ru");
  EXPECT_EQ(FormatMonth(1, 1918, russia),
            CalendarFile("@MONTH = January 1918",
                         {"@CalendarDates = \t\t1\t2\t3\t4\t5\t6",
                          "@CalendarDates = \t7\t8\t9\t10\t11\t12\t13",
                          "@CalendarDates = \t14\t15\t16\t17\t18\t19\t20",
                          "@CalendarDates = \t21\t22\t23\t24\t25\t26\t27",
                          "@CalendarDates = \t28\t29\t30\t31"}));
  EXPECT_EQ(FormatMonth(2, 1918, russia),
            CalendarFile("@MONTH = February 1918",
                         {"@CalendarDates = \t\t\t\t\t14\t15\t16",
                          "@CalendarDates = \t17\t18\t19\t20\t21\t22\t23",
                          "@CalendarDates = \t24\t25\t26\t27\t28"}));
  // Far in the future the change of 5000-01-31 drops all of February.
  EXPECT_EQ(FormatMonth(2, 5000, *ParseReform("5000-01-31")),
            CalendarFile("@MONTH = February 5000", {}));
}

TEST(Reform, ReadsEveryAcceptedFormAndNothingElse) {
  const std::pair<const char*, std::optional<Reform>> cases[] = {
      {"GB", ReformAfter({9, 2, 1752})},
      {"gb", ReformAfter({9, 2, 1752})},
      {"gB", ReformAfter({9, 2, 1752})},
      {"GREGORIAN", kGregorianThroughout},
      {"Julian", kJulianThroughout},
      {"1752-09-02", ReformAfter({9, 2, 1752})},
      {"9999-12-31", ReformAfter({12, 31, 9999})},
      {"1900-02-29", ReformAfter({2, 29, 1900})},  // a Julian leap day
      {"", std::nullopt},
      {"G", std::nullopt},
      {"GBR", std::nullopt},
      {"XX", std::nullopt},
      {" GB", std::nullopt},
      {"gregorian ", std::nullopt},
      {"greg", std::nullopt},
      {"1582-10-03", std::nullopt},  // before the first change
      {"1000-01-01", std::nullopt},
      {"1752-9-2", std::nullopt},
      {"1752-09-02x", std::nullopt},
      {"1752/09/02", std::nullopt},
      {"1752-13-01", std::nullopt},
      {"1752-00-10", std::nullopt},
      {"1752-04-31", std::nullopt},
      {"1753-02-29", std::nullopt},
      {"1752-09-00", std::nullopt},
      {"+752-09-02", std::nullopt},
      {"17520-09-02", std::nullopt},
  };
  for (const auto& [where, expected] : cases) {
    SCOPED_TRACE(where);
    EXPECT_EQ(ParseReform(where), expected);
  }
}

}  // namespace
}  // namespace calendar
