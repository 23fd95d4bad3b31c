/*
 * Decides whether a poll looks at the terminal, tuning how many polls pass between clock reads.
 */
#include "terminal/poll_throttle.h"

namespace stylar {

bool PollThrottle::ReadClockOrLook(uint64_t changes, bool event) {
  polls_ = 0;
  const int64_t now = now_millis_();
  bool due = event || !looked_ || changes != looked_changes_;
  if (!due) {
    if (now != last_read_) {
      if (polls_per_read_ > 1) polls_per_read_ /= 2;
    } else if (polls_per_read_ < kPollsPerClockRead) {
      // Eight doublings, each on an unchanged millisecond, take it from 1 to 256.
      polls_per_read_ *= 2;
    }
    due = now - last_look_ >= kLookIntervalMillis;
  }
  last_read_ = now;
  if (due) {
    looked_ = true;
    looked_changes_ = changes;
    last_look_ = now;
  }
  return due;
}

}  // namespace stylar
