#pragma once
// The document as the engine reads it in the program: the shell's SampleFile,
// with a failed read reported as the caller chooses (the program shows its
// DOS message in an error box). The file's decoded characters are shared as
// the ready bytes, so the engine takes them without a call per byte.
#include <functional>
#include <utility>

#include "engine/byte_source.h"
#include "platform/text_file.h"

namespace stylar {

class SampleFileSource : public ByteSource {
 public:
  // `check_io` takes the pending I/O result and returns true when it was a
  // failure, which it has reported.
  SampleFileSource(TextFile& file, std::function<bool()> check_io)
      : file_(file), check_io_(std::move(check_io)) {
    ShareReady(file.ReadyNext(), file.ReadyEnd());
  }

  uint8_t ReadByte() override { return file_.ReadChar(); }
  bool AtEnd() override { return file_.AtEnd(); }
  bool ReadFailed() override { return check_io_(); }

 private:
  TextFile& file_;
  std::function<bool()> check_io_;
};

}  // namespace stylar
