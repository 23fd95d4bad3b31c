#pragma once
// Where today's date comes from, behind an interface so that tests can set
// the day or have none.
#include <optional>

#include "date_arithmetic.h"

namespace calendar {

class Clock {
 public:
  virtual ~Clock() = default;

  // Returns today's date, or nothing when it cannot be told.
  virtual std::optional<CalendarDate> Today() const = 0;
};

}  // namespace calendar
