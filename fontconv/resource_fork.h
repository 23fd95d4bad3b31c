#pragma once
// The resource fork inside an outline file: bare, or wrapped as MacBinary
// (I, II, III), AppleSingle, AppleDouble or BinHex 4.0, told apart by the
// file's first bytes, never by its name.

#include <cstdio>
#include <string>

#include "binhex_fork.h"
#include "byte_source.h"
#include "file_source.h"

namespace fontconv {

enum class ForkWrapper { kBare, kMacBinary, kAppleSingle, kAppleDouble, kBinHex };

class ResourceFork {
 public:
  explicit ResourceFork(std::FILE* file) : file_(file), binhex_(file_) {}
  ResourceFork(const ResourceFork&) = delete;
  ResourceFork& operator=(const ResourceFork&) = delete;

  // Recognises the wrapper of the file from where it stands and moves to
  // the start of the resource fork inside it. Returns false for a damaged
  // wrapper (a bad CRC, a fork beyond the file, no resource fork, data that
  // ends early); whether a bare fork holds a font is for the converter to
  // tell. May be called again once the file is back at the same place.
  bool Open();
  // Why Open refused the file; empty when it did not.
  const std::string& Fault() const { return fault_; }

  ForkWrapper Wrapper() const { return wrapper_; }
  // The fork's bytes, from its start; for use after Open.
  ByteSource& Bytes();

 private:
  FileSource file_;
  BinHexFork binhex_;
  ForkWrapper wrapper_ = ForkWrapper::kBare;
  std::string fault_;
};

}  // namespace fontconv
