#pragma once
// The system's own clock.
#include <optional>

#include "clock.h"

namespace calendar {

class SystemClock : public Clock {
 public:
  // Today's date in local time, or nothing when the clock or the time zone
  // cannot give one.
  std::optional<CalendarDate> Today() const override;
};

}  // namespace calendar
