#pragma once
// A text file's characters, with the origin of each in the file as stored,
// as the markup filter reads a document. A failed read ends the characters;
// its code stays pending in the file's I/O result.
#include "markup/marked_source.h"
#include "platform/text_file.h"

namespace stylar {

class FileMarkedSource : public markup::MarkedSource {
 public:
  // Reads `file` from where it stands; it must keep origins (KeepOrigins).
  explicit FileMarkedSource(TextFile& file) : file_(file) {}

  bool NextBlock(markup::MarkedBlock& block) override {
    const uint8_t* begin;
    const uint8_t* end;
    BlockOrigins origins;
    if (!file_.TakeBlock(begin, end, origins)) return false;
    block = {begin, origins.origins, origins.first_origin, static_cast<std::size_t>(end - begin)};
    return true;
  }

 private:
  TextFile& file_;
};

}  // namespace stylar
