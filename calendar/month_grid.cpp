/*
 * Lays one month out on a Sunday-first grid and turns that grid into tagged text. FormatMonth
 * writes the headings, then walks the cells that FillCells filled, up to the last position used.
 * FillCells holds no month lengths: it steps day by day through NormalizeDate, which leaves leap
 * years and the 1582 change to the date arithmetic.
 */
#include "month_grid.h"

#include <string_view>

#include "date_arithmetic.h"

namespace calendar {

namespace {

constexpr std::array<std::string_view, 12> kMonthNames = {"January",
                                                          "February",
                                                          "March",
                                                          "April",
                                                          "May",
                                                          "June",
                                                          "July",
                                                          "August",
                                                          "September",
                                                          "October",
                                                          "November",
                                                          "December"};

constexpr std::array<std::string_view, 7> kWeekdayHeadings = {
    "Sun", "Mon", "Tues", "Wed", "Thur", "Fri", "Sat"};

constexpr std::string_view kLineEnd = "\r\n";
constexpr char kEndOfFile = 26;

}  // namespace

MonthCells FillCells(long month, long year) {
  MonthCells cells;
  WeekdayDate current = NormalizeDate(CalendarDate{month, 1, year});
  // The weekday of day 1 is also its position in week 0: January 1992 begins on a Wednesday, so
  // its days fill positions 3 to 33.
  int pos = current.weekday;
  cells.days[pos] = static_cast<int>(current.date.day);
  // The bound on positions only guards the loop; no month fills the grid.
  while (pos + 1 < kCellCount) {
    CalendarDate next = current.date;
    next.day += 1;
    current = NormalizeDate(next);
    // Day 1 again means the step left the month: 31 April normalizes to 1 May.
    if (current.date.day == 1) break;
    cells.days[++pos] = static_cast<int>(current.date.day);
  }
  cells.last = pos;
  return cells;
}

std::string FormatMonth(long month, long year) {
  std::string text = "@MONTH = ";
  text += kMonthNames[static_cast<size_t>(month - 1)];
  text += ' ';
  text += std::to_string(year);
  text += kLineEnd;

  text += "@WEEKDAY = ";
  for (std::string_view heading : kWeekdayHeadings) {
    text += '\t';
    text += heading;
  }
  text += kLineEnd;

  const MonthCells cells = FillCells(month, year);
  for (int pos = 0; pos <= cells.last; ++pos) {
    if (pos % 7 == 0) text += "@CalendarDates = ";
    text += '\t';
    if (cells.days[pos] != 0) text += std::to_string(cells.days[pos]);
    if (pos % 7 == 6) text += kLineEnd;
  }
  // A last week ending on Saturday already has its line end: February 2015 stops at position 27
  // and adds none, January 1992 stops at 33 and needs this one.
  if ((cells.last + 1) % 7 != 0) text += kLineEnd;
  text += kEndOfFile;
  return text;
}

}  // namespace calendar
