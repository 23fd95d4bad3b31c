#pragma once
// Dates in test failures read as month/day/year.
#include <ostream>

#include "date_arithmetic.h"

namespace calendar {

inline std::ostream& operator<<(std::ostream& out, const CalendarDate& date) {
  return out << date.month << '/' << date.day << '/' << date.year;
}

}  // namespace calendar
