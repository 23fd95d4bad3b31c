#pragma once
// The filtered text of a document as the engine reads a document: the
// markup filter's characters, lent in place as the ready bytes, with their
// origins. A read of the file that failed ends the data only once every
// character the filter made of what came before it has been read, so that
// the scan ends where it would have on a file that ended there.
#include "engine/byte_source.h"
#include "markup/marked_reader.h"
#include "platform/text_file.h"

namespace stylar {

class MarkupByteSource : public ByteSource {
 public:
  // Reads `reader`, which reads the filter over `file`.
  MarkupByteSource(markup::MarkedReader& reader, TextFile& file) : reader_(reader), file_(file) {}

  uint8_t ReadByte() override { return reader_.ReadByte(); }
  bool AtEnd() override { return reader_.AtEnd(); }
  bool ReadFailed() override { return reader_.Ended() && file_.ReadFailed(); }
  std::span<const uint8_t> Ready() override {
    const uint8_t* next = reader_.ReadyNext();
    return {next, static_cast<std::size_t>(reader_.ReadyEnd() - next)};
  }
  void Take(std::size_t count) override { reader_.ReadyNext() += count; }
  uint64_t LastOrigin() override {
    const uint8_t* next = reader_.ReadyNext();
    return next == nullptr ? 0 : reader_.OriginOf(next - 1);
  }
  ReadyOrigins OriginsOfReady() override {
    const uint8_t* next = reader_.ReadyNext();
    if (next == reader_.ReadyEnd()) return {};
    return {reader_.OriginsFrom(next), reader_.OriginOf(next)};
  }

 private:
  markup::MarkedReader& reader_;
  TextFile& file_;
};

}  // namespace stylar
