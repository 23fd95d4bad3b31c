#pragma once
// The pending I/O result, as the DOS design of the program has it: every
// file and directory operation leaves its result behind, and the program
// reads it once, after the operation. The full screen keeps one for the whole
// run on its Pc (Pc::Io); the report keeps one of its own for each document.
//
// The order of the calls:
// 1. An operation fails and sets it: the text file's Reset, ReadChar, AtEnd
//    and Close (a failed read once the characters before it have been read,
//    and the file then reads as ended); the screen's directory change and
//    drive selection, and the file search, which hands its code over with Set.
// 2. Its caller takes it before the next operation of its own: on the screen
//    CheckIoResult, which explains a failure in an error box (after choosing
//    and opening the document, after reopening it for the viewer and for each
//    character the viewer reads, after an evaluation, after a directory
//    change or a search); in the report the report itself, after each open
//    and each evaluation, to name the failure on standard error.
// 3. The engine never takes it: its source only says that a read has failed,
//    and the scan ends, so that the result waits for the caller of step 2.
// A failure that has not been taken is kept: a later one does not replace
// it, so that the message names the first thing that went wrong.
#include "platform/dos_codes.h"

namespace stylar {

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
  // The pending code, left pending.
  int Peek() const { return code_; }

 private:
  int code_ = kDosOk;
};

}  // namespace stylar
