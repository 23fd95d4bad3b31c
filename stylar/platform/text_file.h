#pragma once
// A DOS text file opened for reading, as the shell's SampleFile: bound to a
// name, reopened from its start, read one byte at a time. Failures leave a
// DOS code in the pending I/O result instead of returning it.
#include <cstdint>
#include <string>

#include "platform/pc.h"

namespace stylar {

constexpr uint8_t kCtrlZ = 26;

class TextFile {
 public:
  // Failures are reported into `result`, normally the Pc's Io().
  explicit TextFile(IoResult& result) : result_(result) {}
  ~TextFile();
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;

  // Binds the file to a path (kept whole); closes it first when open.
  void Assign(const std::string& path);
  const std::string& Path() const { return path_; }
  bool Assigned() const { return assigned_; }

  // Opens the bound file for reading from its first byte, closing it first
  // when open. Failures: 102 when never assigned, else the DOS code of the
  // error (2 not found, 3 path not found, 5 access denied, a directory or a
  // special file also 5, 4 too many open files). Returns true on success.
  bool Reset();
  // Closes the file; 103 when it was not open.
  void Close();
  bool IsOpen() const { return fd_ >= 0; }

  // The next byte. At the end (no byte left) returns 26 without advancing; a
  // 26 in the file is returned as read. Not open: 103 and 26. A read error:
  // 100 (EIO) or its code, 26 returned, and the file reads as ended.
  uint8_t ReadChar();
  // True when no byte is left, the next byte is 26, the file is not open or a
  // read has failed. May read ahead; a read error is reported as in ReadChar.
  bool AtEnd();

 private:
  bool Fill();  // refills the buffer; false at the end or on an error

  IoResult& result_;
  std::string path_;
  bool assigned_ = false;
  int fd_ = -1;
  bool failed_ = false;
  unsigned char buffer_[4096];
  int pos_ = 0;
  int len_ = 0;
};

}  // namespace stylar
