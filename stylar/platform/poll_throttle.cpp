/*
 * Decides whether a poll is due a look: at once for an event, a first call or a new change count,
 * otherwise by the time since the last look.
 */
#include "platform/poll_throttle.h"

namespace stylar {

bool PollThrottle::ReadClockOrLook(uint64_t changes, bool event) {
  bool due = event || !looked_ || changes != looked_changes_;
  if (!due) {
    polls_ = 0;
    const int64_t now = now_millis_();
    // A clock that has moved since the last read halves polls_per_read_, and one that has not
    // doubles it.
    if (now != last_read_) {
      if (polls_per_read_ > 1) polls_per_read_ /= 2;
    } else if (polls_per_read_ < kPollsPerClockRead) {
      polls_per_read_ *= 2;
    }
    last_read_ = now;
    due = now - last_look_ >= kLookIntervalMillis;
  }
  if (due) {
    looked_ = true;
    looked_changes_ = changes;
    polls_ = 0;
    last_look_ = last_read_ = now_millis_();
  }
  return due;
}

}  // namespace stylar
