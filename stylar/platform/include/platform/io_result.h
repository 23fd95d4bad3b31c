#pragma once
// The pending I/O result that every file and directory operation of a DOS
// program leaves behind.
#include "platform/dos_codes.h"

namespace stylar {

// The pending result of the last file or directory operation, as DOS programs
// read it: a failure leaves its code (kDosOk when none), reading it clears it.
class IoResult {
 public:
  // Records `code` unless it is kDosOk; an earlier, unread failure is kept.
  void Set(int code) {
    if (code != kDosOk && code_ == kDosOk) code_ = code;
  }
  // Returns the pending code and clears it.
  int Take() {
    int code = code_;
    code_ = kDosOk;
    return code;
  }
  int Peek() const { return code_; }

 private:
  int code_ = kDosOk;
};

}  // namespace stylar
