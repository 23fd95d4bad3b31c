#pragma once
// The grid of one month and the tagged text it is written as.
#include <array>
#include <string>

#include "date_arithmetic.h"

namespace calendar {

// Positions 0 to 36: at most six blank cells before day 1, then the days.
// Position p stands in week p / 7 under weekday p % 7 (0 is Sunday).
constexpr int kCellCount = 37;

// The end-of-file character the publishing program expects after the last line.
constexpr char kEndOfFile = 26;

struct MonthCells {
  std::array<int, kCellCount> days{};  // 0 for a blank cell
  int last = 0;                        // the last position used; -1 for a month without days
};

// Returns the grid of a month (1..12) of a year (1 to 10^9, taken as
// written). The days run from the month's first until the next day lies in
// another month, so October 1582 goes from 4 straight to 15. A month whose
// first days the change dropped starts at the first Gregorian day; one that
// the change dropped whole (possible only for changes far in the future)
// has no days. No failure.
MonthCells FillCells(long month, long year, const Reform& reform = kReform1582);

// Returns the lines of a month: the "@MONTH = " line, the "@WEEKDAY = "
// line, one "@CalendarDates = " line per week with a tab before every cell,
// each with CR LF. Month 1..12.
std::string FormatMonthLines(long month, long year, const Reform& reform = kReform1582);

// Returns the whole file for a month: its lines and one Ctrl-Z at the end.
std::string FormatMonth(long month, long year, const Reform& reform = kReform1582);

}  // namespace calendar
