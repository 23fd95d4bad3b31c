/*
 * Cuts a byte stream into lines: start_ to end_ marks the unread bytes of buffer_, and ReadLine
 * calls Fill only when none are left, since Fill overwrites them.
 */
#include "line_input.h"

#include <unistd.h>

#include <cerrno>

namespace texfill {

bool LineInput::Fill() {
  if (ended_) return false;
  for (;;) {
    ssize_t got = read(fd_, buffer_, sizeof buffer_);
    if (got > 0) {
      start_ = 0;
      end_ = static_cast<size_t>(got);
      return true;
    }
    if (got < 0 && errno == EINTR) continue;
    // Stays set, so later calls do not read again, even on a terminal.
    ended_ = true;
    return false;
  }
}

std::optional<std::string> LineInput::ReadLine() {
  std::string line;
  bool any = false;
  for (;;) {
    if (start_ == end_ && !Fill()) {
      if (!any) return std::nullopt;
      break;
    }
    // Tells an empty line from the end of input.
    any = true;
    size_t i = start_;
    while (i < end_ && buffer_[i] != '\n') ++i;
    size_t room = kMaxLineLength - line.size();
    size_t take = i - start_;
    line.append(buffer_ + start_, take < room ? take : room);
    if (i < end_) {
      start_ = i + 1;
      break;
    }
    start_ = end_;
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

}  // namespace texfill
