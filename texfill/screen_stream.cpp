/*
 * Gathers screen bytes in one string and hands them to the descriptor or the capturing string on
 * Flush, or once 16384 are waiting.
 */
#include "screen_stream.h"

#include <unistd.h>

#include <cerrno>

namespace texfill {

namespace {
constexpr size_t kFlushSize = 16384;
}

void ScreenStream::Put(std::string_view bytes) {
  pending_.append(bytes);
  if (pending_.size() >= kFlushSize) Flush();
}

void ScreenStream::Put(char byte) {
  pending_.push_back(byte);
  if (pending_.size() >= kFlushSize) Flush();
}

void ScreenStream::Flush() {
  if (captured_ != nullptr) {
    captured_->append(pending_);
    pending_.clear();
    return;
  }
  size_t done = 0;
  while (done < pending_.size()) {
    ssize_t wrote = write(fd_, pending_.data() + done, pending_.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    // Anything but progress or EINTR ends the loop; the clear below then drops the unsent rest, so
    // pending_ cannot pile up.
    if (wrote <= 0) break;
    done += static_cast<size_t>(wrote);
  }
  pending_.clear();
}

}  // namespace texfill
