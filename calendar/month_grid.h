#pragma once
// The grid of one month and the tagged text it is written as.
#include <array>
#include <string>

namespace calendar {

// Positions 0 to 36: at most six blank cells before day 1, then the days.
// Position p stands in week p / 7 under weekday p % 7 (0 is Sunday).
constexpr int kCellCount = 37;

struct MonthCells {
  std::array<int, kCellCount> days{};  // 0 for a blank cell
  int last = 0;                        // the last position used
};

// Returns the grid of a month (1..12) of a year (1 to 10^9, taken as
// written). The days run from 1 until the next day rolls into the next
// month, so October 1582 goes from 4 straight to 15. No failure.
MonthCells FillCells(long month, long year);

// Returns the whole file for a month: the "@MONTH = " line, the
// "@WEEKDAY = " line, one "@CalendarDates = " line per week with a tab before
// every cell, CR LF line ends and one Ctrl-Z at the end. Month 1..12.
std::string FormatMonth(long month, long year);

}  // namespace calendar
