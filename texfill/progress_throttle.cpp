/*
 * Holds back a figure that changes faster than it may be shown, keeping just the newest.
 */
#include "progress_throttle.h"

namespace texfill {

bool ProgressThrottle::Offer(int row, int col, std::string_view text) {
  latest_.row = row;
  latest_.col = col;
  latest_.text.assign(text);
  pending_ = true;
  // Shown at 100 ms, a figure offered at 139 waits and one at 140 is due.
  return !shown_any_ || clock_.Now() - shown_at_ >= kProgressInterval;
}

const ProgressFigure* ProgressThrottle::TakePending() {
  if (!pending_) return nullptr;
  pending_ = false;
  shown_any_ = true;
  shown_at_ = clock_.Now();
  return &latest_;
}

}  // namespace texfill
