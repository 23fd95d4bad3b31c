#pragma once
// A DOS text file opened for reading, as the shell's SampleFile: bound to a
// name, reopened from its start, read one byte at a time through the file
// services. Failures leave a DOS code in the pending I/O result instead of
// returning it.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/file_services.h"
#include "platform/io_result.h"

namespace stylar {

// Ctrl-Z, which a DOS text file reads as at its end.
constexpr uint8_t kCtrlZ = 26;

class TextFile {
 public:
  // Failures are reported into `result`, normally the Pc's Io().
  TextFile(IoResult& result, FileServices& files) : result_(result), files_(files) {}
  ~TextFile();
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;

  // Binds the file to a path (kept whole); closes it first when open.
  void Assign(const std::string& path);
  const std::string& Path() const { return path_; }
  bool Assigned() const { return assigned_; }

  // Opens the bound file for reading from its first byte, closing it first
  // when open. Failures: kDosFileNotAssigned when never assigned, else the
  // code of FileServices::OpenForReading. Returns true on success.
  bool Reset();
  // Closes the file; kDosFileNotOpen when it was not open.
  void Close();
  bool IsOpen() const { return handle_ >= 0; }

  // The next byte. At the end (no byte left) returns 26 without advancing; a
  // 26 in the file is returned as read. Not open: kDosFileNotOpen and 26. A
  // read error: its code (kDosDiskReadError for EIO), 26 returned, and the
  // file reads as ended.
  // Inline for the bytes already buffered, which are nearly all of them.
  uint8_t ReadChar() { return pos_ < len_ ? buffer_[pos_++] : ReadUnbuffered(); }
  // True when no byte is left, the next byte is 26, the file is not open or a
  // read has failed. May read ahead; a read error is reported as in ReadChar.
  bool AtEnd() { return pos_ < len_ ? buffer_[pos_] == kCtrlZ : AtEndUnbuffered(); }

 private:
  // Read as much at a time as a copy to a pipe does: a byte read costs a
  // system call once in 128 KiB.
  static constexpr int kBufferSize = 128 * 1024;

  bool Fill();  // refills the buffer; false at the end or on an error
  uint8_t ReadUnbuffered();
  bool AtEndUnbuffered();
  void CloseHandle();

  IoResult& result_;
  FileServices& files_;
  std::string path_;
  bool assigned_ = false;
  int handle_ = -1;
  bool failed_ = false;
  std::unique_ptr<uint8_t[]> buffer_;  // kBufferSize bytes once the file is opened
  int pos_ = 0;
  int len_ = 0;
};

}  // namespace stylar
