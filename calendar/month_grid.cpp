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

}  // namespace

MonthCells FillCells(long month, long year, const Reform& reform) {
  MonthCells cells;
  const CalendarDate first{month, 1, year};
  long number = DateToDayNumber(first, reform);
  CalendarDate date = DayNumberToDate(number, reform);
  if (!(date == first)) {
    // The 1st was dropped by the change: the month starts where the
    // Gregorian calendar does, if that is still in this month.
    number = reform.first_gregorian_day;
    date = DayNumberToDate(number, reform);
    if (date.month != month || date.year != year) {
      cells.last = -1;
      return cells;
    }
  }
  int pos = DayOfWeek(number);
  cells.days[pos] = static_cast<int>(date.day);
  // Stepping the day number is stepping the day and normalizing: the day
  // after the last Julian day is the first Gregorian one. The bound on
  // positions only guards the loop; no month fills the grid.
  while (pos + 1 < kCellCount) {
    const CalendarDate next = DayNumberToDate(++number, reform);
    if (next.day == 1 || next.month != month) break;
    cells.days[++pos] = static_cast<int>(next.day);
  }
  cells.last = pos;
  return cells;
}

std::string FormatMonthLines(long month, long year, const Reform& reform) {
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

  const MonthCells cells = FillCells(month, year, reform);
  for (int pos = 0; pos <= cells.last; ++pos) {
    if (pos % 7 == 0) text += "@CalendarDates = ";
    text += '\t';
    if (cells.days[pos] != 0) text += std::to_string(cells.days[pos]);
    if (pos % 7 == 6) text += kLineEnd;
  }
  if ((cells.last + 1) % 7 != 0) text += kLineEnd;
  return text;
}

std::string FormatMonth(long month, long year, const Reform& reform) {
  return FormatMonthLines(month, year, reform) + kEndOfFile;
}

}  // namespace calendar
