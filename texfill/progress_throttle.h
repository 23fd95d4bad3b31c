#pragma once
// The pace of a figure rewritten many times in a row (the running total):
// at most one showing per interval, and the latest always shown in the end.
#include <chrono>
#include <string>
#include <string_view>

#include "clock.h"

namespace texfill {

// Updates closer together than this are merged: the eye cannot follow them,
// and a terminal or a log would take longer to receive them than the disk
// takes to write the file.
inline constexpr auto kProgressInterval = std::chrono::milliseconds(40);

struct ProgressFigure {
  int row = 0;
  int col = 0;
  std::string text;
};

class ProgressThrottle {
 public:
  explicit ProgressThrottle(Clock& clock) : clock_(clock) {}

  // Keeps the figure as the latest. Returns true when it is due now: nothing
  // has been shown yet, or the last showing is kProgressInterval old.
  bool Offer(int row, int col, std::string_view text);
  // The latest figure if it has not been shown, else nullptr. Taking it
  // counts as showing it now; it stays valid until the next Offer.
  const ProgressFigure* TakePending();

 private:
  Clock& clock_;
  ProgressFigure latest_;
  bool pending_ = false;
  bool shown_any_ = false;
  Clock::TimePoint shown_at_{};
};

}  // namespace texfill
