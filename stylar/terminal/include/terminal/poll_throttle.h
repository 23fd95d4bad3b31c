#pragma once
// When a poll of the keyboard should look at the terminal. A long scan polls
// before every byte it reads; most of those polls have nothing new to show
// and come a few nanoseconds after the last, so they answer from what the
// last look found, and a look (a system call or two) comes only when the
// screen has changed or some milliseconds have passed.
#include <cstdint>
#include <functional>
#include <utility>

namespace stylar {

class PollThrottle {
 public:
  // A look is due at most this long after the last one, once polls go on.
  static constexpr int64_t kLookIntervalMillis = 5;
  // The clock is read at most every this many polls, so that reading it
  // costs little even where it is a system call. Fewer when polls come
  // slowly: the count halves while a millisecond passes between two reads.
  static constexpr int kPollsPerClockRead = 256;

  // `now_millis` reads a monotonic clock.
  explicit PollThrottle(std::function<int64_t()> now_millis) : now_millis_(std::move(now_millis)) {}

  // True when this poll should look at the terminal: `changes` (the screen's
  // change count) differs from the last look's, `event` says something else
  // happened (a resize, the end of input), or the interval has passed since
  // the last look. A true answer counts as a look.
  // Inline for the polls that only count, which are nearly all of them.
  bool LookDue(uint64_t changes, bool event) {
    if (!event && looked_ && changes == looked_changes_ && ++polls_ < polls_per_read_) return false;
    return ReadClockOrLook(changes, event);
  }

 private:
  // The rest of LookDue, once its poll count is reached or it must look.
  bool ReadClockOrLook(uint64_t changes, bool event);

  std::function<int64_t()> now_millis_;
  uint64_t looked_changes_ = 0;
  bool looked_ = false;
  int polls_ = 0;
  int polls_per_read_ = 1;
  int64_t last_read_ = 0;
  int64_t last_look_ = 0;
};

}  // namespace stylar
