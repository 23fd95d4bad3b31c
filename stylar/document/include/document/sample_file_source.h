#pragma once
// The document as the engine reads it in the program: the shell's SampleFile
// (or the report's text file). A failed read ends the data, and its code
// stays pending in the file's I/O result for the caller of the scan. The
// file's decoded characters are lent as the ready bytes, so that the engine
// takes them without a call per byte.
#include "engine/byte_source.h"
#include "platform/text_file.h"

namespace stylar {

class SampleFileSource : public ByteSource {
 public:
  explicit SampleFileSource(TextFile& file) : file_(file) {}

  uint8_t ReadByte() override { return file_.ReadChar(); }
  bool AtEnd() override { return file_.AtEnd(); }
  bool ReadFailed() override { return file_.ReadFailed(); }
  std::span<const uint8_t> Ready() override { return file_.Ready(); }
  void Take(std::size_t count) override { file_.Skip(count); }

 private:
  TextFile& file_;
};

}  // namespace stylar
