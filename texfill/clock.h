#pragma once
// The time that paces the running total on the screen.
#include <chrono>

namespace texfill {

class Clock {
 public:
  using TimePoint = std::chrono::steady_clock::time_point;
  virtual ~Clock() = default;
  // The time now; never goes back.
  virtual TimePoint Now() = 0;
};

// The system's monotonic clock.
class SteadyClock : public Clock {
 public:
  TimePoint Now() override { return std::chrono::steady_clock::now(); }
};

}  // namespace texfill
