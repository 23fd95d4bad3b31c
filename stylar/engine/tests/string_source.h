#pragma once
// A document held in a string, read as a DOS text file reads, with a scripted
// Esc and a scripted read failure.
#include <string>

#include "engine/byte_source.h"

namespace stylar {

class StringSource : public ByteSource {
 public:
  explicit StringSource(std::string data) : data_(std::move(data)) {}

  // Esc answers the poll numbered `poll` (from 1); a read numbered `read`
  // (from 1) fails, leaving the data ended and the failure for the caller.
  StringSource& EscAtPoll(long poll) {
    esc_poll_ = poll;
    return *this;
  }
  StringSource& FailAtRead(long read) {
    fail_read_ = read;
    return *this;
  }
  // The keyboard of the script, for the scanner.
  EscPoll Poll() {
    return [this] { return ++polls_ == esc_poll_ ? KeyPolled::kEsc : KeyPolled::kNone; };
  }

  uint8_t ReadByte() override {
    ++reads_;
    if (reads_ == fail_read_) failed_ = true;
    if (failed_ || pos_ >= data_.size()) return kEndOfData;
    return static_cast<uint8_t>(data_[pos_++]);
  }
  bool AtEnd() override { return failed_ || pos_ >= data_.size() || data_[pos_] == kEndOfData; }
  bool ReadFailed() override { return failed_; }

  std::size_t Position() const { return pos_; }
  long Polls() const { return polls_; }
  // The failures the scan has left for its caller to report: 1 after a
  // failed read, which the caller reports once.
  int FailuresLeft() const { return failed_ ? 1 : 0; }

 private:
  std::string data_;
  std::size_t pos_ = 0;
  long polls_ = 0;
  long reads_ = 0;
  long esc_poll_ = -1;
  long fail_read_ = -1;
  bool failed_ = false;
};

}  // namespace stylar
