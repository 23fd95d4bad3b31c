#pragma once
// The system date.
#include <optional>

#include "date_arithmetic.h"

namespace calendar {

// Returns today's date in local time, or nothing when the clock or the time
// zone cannot give one.
std::optional<CalendarDate> ReadSystemDate();

}  // namespace calendar
