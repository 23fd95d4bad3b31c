#pragma once
// A document held in a string, with a scripted Esc and read failure.
#include <string>

#include "engine/scan_input.h"

namespace stylar {

class StringScanInput : public ScanInput {
 public:
  explicit StringScanInput(std::string data) : data_(std::move(data)) {}

  // Esc answers the poll numbered `poll` (from 1); a read numbered `read`
  // (from 1) fails, leaving the data ended.
  StringScanInput& EscAtPoll(long poll) {
    esc_poll_ = poll;
    return *this;
  }
  StringScanInput& FailAtRead(long read) {
    fail_read_ = read;
    return *this;
  }

  uint8_t ReadByte() override {
    ++reads_;
    if (reads_ == fail_read_) {
      failed_ = pending_error_ = true;
    }
    if (failed_ || pos_ >= data_.size()) return kEndOfData;
    return static_cast<uint8_t>(data_[pos_++]);
  }
  bool AtEnd() override {
    if (failed_ || pos_ >= data_.size()) return true;
    if (data_[pos_] != kEndOfData) return false;
    return pos_ + 1 >= data_.size() || data_[pos_ + 1] == kEndOfData;
  }
  bool CheckIoResult() override {
    const bool error = pending_error_;
    if (error) ++errors_shown_;
    pending_error_ = false;
    return error;
  }
  uint8_t PollKey() override { return ++polls_ == esc_poll_ ? kKeyEsc : kNoKey; }

  std::size_t Position() const { return pos_; }
  long Polls() const { return polls_; }
  int ErrorsShown() const { return errors_shown_; }

 private:
  std::string data_;
  std::size_t pos_ = 0;
  long polls_ = 0;
  long reads_ = 0;
  long esc_poll_ = -1;
  long fail_read_ = -1;
  bool failed_ = false;
  bool pending_error_ = false;
  int errors_shown_ = 0;
};

}  // namespace stylar
