#pragma once
// A DOS text file opened for reading, as the shell's SampleFile: bound to a
// name, reopened from its start, read one character at a time through the
// file services, as the PC would have read the same text (DocumentDecoder: a
// UTF-8 document reads as code page 437). Failures leave a DOS code in the
// pending I/O result instead of returning it. The characters come from the
// decoder a block at a time and are handed out inline; a reader that takes
// runs of them in bulk can read them in place (Ready, Skip).
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "platform/document_decoder.h"
#include "platform/file_system.h"
#include "platform/io_result.h"

namespace stylar {

// Ctrl-Z, which a DOS text file reads as at its end.
constexpr uint8_t kCtrlZ = 26;

class TextFile {
 public:
  // Failures are reported into `result`, normally the Pc's Io().
  TextFile(IoResult& result, FileSystem& files) : result_(result), files_(files) {}
  ~TextFile();
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;

  // Binds the file to a path (kept whole); closes it first when open.
  void Assign(const std::string& path);
  const std::string& Path() const { return path_; }
  bool Assigned() const { return assigned_; }

  // Opens the bound file for reading from its first byte, closing it first
  // when open. Failures: kDosFileNotAssigned when never assigned, else the
  // code of FileSystem::OpenForReading. Returns true on success.
  bool Reset();
  // Closes the file; kDosFileNotOpen when it was not open.
  void Close();
  bool IsOpen() const { return handle_ >= 0; }

  // The next character. At the end (none left) returns 26 without
  // advancing; a 26 in the file is returned as read. Not open:
  // kDosFileNotOpen and 26. A read error: its code (kDosDiskReadError for
  // EIO) once the characters before it have been read, 26 returned, and the
  // file reads as ended.
  uint8_t ReadChar() { return next_ != end_ ? *next_++ : ReadCharOutside(); }
  // True when no character is left, the next one is 26, the file is not open
  // or a read has failed. May read ahead; a read error is reported as in
  // ReadChar.
  bool AtEnd() { return next_ != end_ ? *next_ == kCtrlZ : AtEndOutside(); }

  // True once a read has failed since the file was last reset: it reads as
  // ended, and the failure's code is pending in the I/O result.
  bool ReadFailed() const { return failed_; }

  // The characters decoded and not yet read, in place. They stay valid until
  // the next ReadChar or AtEnd that finds none ready, or until the file is
  // reset or closed; none are ready before the first read, at the end or
  // after a failure.
  std::span<const uint8_t> Ready() const { return {next_, static_cast<std::size_t>(end_ - next_)}; }
  // Reads the first `count` ready characters (never more than Ready() holds).
  void Skip(std::size_t count) { next_ += count; }

 private:
  uint8_t ReadCharOutside();
  bool AtEndOutside();
  // Takes the decoder's next block as the ready characters; false at the
  // end, reporting a failed read it comes to.
  bool Refill();
  void CloseHandle();

  IoResult& result_;
  FileSystem& files_;
  std::string path_;
  bool assigned_ = false;
  int handle_ = -1;
  bool failed_ = false;
  DocumentDecoder decoder_;
  const uint8_t* next_ = nullptr;
  const uint8_t* end_ = nullptr;
};

}  // namespace stylar
