#include "terminal/poll_throttle.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace stylar {
namespace {

struct FakeClock {
  int64_t now = 1000;
  int reads = 0;
};

PollThrottle Throttle(FakeClock& clock) {
  return PollThrottle([&clock] {
    ++clock.reads;
    return clock.now;
  });
}

TEST(PollThrottle, PollsWithNothingNewDoNotLookUntilTimeHasPassed) {
  FakeClock clock;
  PollThrottle throttle = Throttle(clock);
  EXPECT_TRUE(throttle.LookDue(7, false));  // the first poll looks
  int looks = 0;
  for (int i = 0; i < 100000; ++i) looks += throttle.LookDue(7, false);
  EXPECT_EQ(looks, 0) << "the clock stood still";
  EXPECT_LE(clock.reads, 100000 / PollThrottle::kPollsPerClockRead + 20);
  clock.now += PollThrottle::kLookIntervalMillis;
  for (int i = 0; i < PollThrottle::kPollsPerClockRead; ++i) looks += throttle.LookDue(7, false);
  EXPECT_EQ(looks, 1);
}

TEST(PollThrottle, AChangeOrAnEventLooksAtOnce) {
  FakeClock clock;
  PollThrottle throttle = Throttle(clock);
  EXPECT_TRUE(throttle.LookDue(1, false));
  EXPECT_FALSE(throttle.LookDue(1, false));
  EXPECT_TRUE(throttle.LookDue(2, false));  // the screen changed
  EXPECT_FALSE(throttle.LookDue(2, false));
  EXPECT_TRUE(throttle.LookDue(2, true));  // a resize, the end of input
  EXPECT_FALSE(throttle.LookDue(2, false));
}

// However fast or slow the polls come, a key typed is looked for within a few
// milliseconds more than the interval (or the time between two polls): the
// time Esc waits before its escape delay.
TEST(PollThrottle, PollsGoingOnLookWithinTheInterval) {
  for (int64_t micros_per_poll : {0, 1, 7, 100, 3000, 20000}) {
    FakeClock clock;
    int64_t micros = 0;
    PollThrottle throttle([&] { return clock.now + micros / 1000; });
    throttle.LookDue(0, false);
    int64_t last_look = 0, longest_gap = 0;
    for (int i = 0; i < 200000 && micros < 2000000; ++i) {
      micros += micros_per_poll;
      if (throttle.LookDue(0, false)) {
        longest_gap = std::max(longest_gap, micros - last_look);
        last_look = micros;
      }
    }
    if (micros_per_poll > 0) {
      EXPECT_GT(last_look, 0) << micros_per_poll;
    }
    const int64_t bound = (PollThrottle::kLookIntervalMillis + 2) * 1000 + 2 * micros_per_poll;
    EXPECT_LE(longest_gap, bound) << micros_per_poll << " us a poll";
  }
}

}  // namespace
}  // namespace stylar
