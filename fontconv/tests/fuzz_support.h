#pragma once
// What the fontconv fuzz targets share: the promise check, inputs as memory
// streams or as private files, the parts of a PFB file, and a fork read out
// of its file twice.

#include <stdio.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "resource_fork.h"
#include "tests/font_fixtures.h"

namespace fontconv::fuzz {

// A finding: a result that breaks one of the program's promises.
inline void Check(bool promise) {
  if (!promise) std::abort();
}

// `bytes` as a stream to read, in memory: no file, no size the system
// knows, but it can seek.
inline std::FILE* MemoryStream(const std::string& bytes) {
  static const char kEmpty = 0;
  if (bytes.empty()) return fmemopen(const_cast<char*>(&kEmpty), 1, "rb");
  return fmemopen(const_cast<char*>(bytes.data()), bytes.size(), "rb");
}

// Files of the target's own, in memory (regular files all the same, with a
// size the system knows), made on first use and gone when the process ends.
class PrivateFiles {
 public:
  static constexpr int kCount = 2;

  // File `slot` (0 or 1) emptied, holding `bytes`, positioned at its start
  // for reading and writing; it stays open for the next call.
  static std::FILE* Holding(int slot, const std::string& bytes = "") {
    std::FILE* stream = Instance().streams_[slot];
    Check(stream != nullptr);
    std::fflush(stream);
    Check(ftruncate(fileno(stream), 0) == 0);
    std::rewind(stream);
    std::fwrite(bytes.data(), 1, bytes.size(), stream);
    std::fflush(stream);
    std::rewind(stream);
    return stream;
  }

 private:
  PrivateFiles() {
    for (int slot = 0; slot < kCount; ++slot) {
      const int fd = memfd_create(("fontconv-fuzz" + std::to_string(slot)).c_str(), MFD_CLOEXEC);
      if (fd >= 0) streams_[slot] = fdopen(fd, "w+b");
    }
  }
  ~PrivateFiles() {
    for (std::FILE* stream : streams_) {
      if (stream != nullptr) std::fclose(stream);
    }
  }
  static PrivateFiles& Instance() {
    static PrivateFiles files;
    return files;
  }

  std::FILE* streams_[kCount] = {};
};

struct PfbParts {
  std::string clear_text, binary, trailer;
};

// Checks that `pfb` is three segments (text, binary, text) whose lengths
// fill the file exactly, then the end marker; returns their contents.
inline PfbParts CheckedPfb(const std::string& pfb) {
  PfbParts parts;
  std::string* contents[3] = {&parts.clear_text, &parts.binary, &parts.trailer};
  std::size_t at = 0;
  for (int segment = 0; segment < 3; ++segment) {
    Check(pfb.size() >= at + 6 && static_cast<unsigned char>(pfb[at]) == 0x80);
    Check(pfb[at + 1] == (segment == 1 ? 2 : 1));
    std::uint64_t length = 0;
    for (int i = 3; i >= 0; --i) length = length << 8 | static_cast<unsigned char>(pfb[at + 2 + i]);
    at += 6;
    Check(pfb.size() - at >= length);
    *contents[segment] = pfb.substr(at, length);
    at += length;
  }
  Check(pfb.size() == at + 2 && pfb.substr(at) == "\x80\x03");
  return parts;
}

// `bytes` as an outline file: in the private file 0, or in memory.
inline std::FILE* OutlineFile(const std::string& bytes, bool from_file) {
  return from_file ? PrivateFiles::Holding(0, bytes) : MemoryStream(bytes);
}

inline void Done(std::FILE* stream, bool from_file) {
  if (!from_file) std::fclose(stream);
}

struct ForkRead {
  bool opened = false;
  ForkWrapper wrapper = ForkWrapper::kBare;
  std::string bytes;  // the whole fork, as far as it could be read
  bool rest_intact = false;
};

// Opens the fork in `bytes` and reads it to its end, twice: the second
// pass, as a PFB for a pipe makes it, must read what the first did. A
// third pass reads no more than `bytes` has in its first half and leaves
// the rest to CheckRest, which skips it: what it read is the start of the
// fork, and the rest is as intact as read to the end.
inline ForkRead ReadFork(const std::string& bytes, bool from_file) {
  ForkRead passes[3];
  for (int p = 0; p < 3; ++p) {
    ForkRead& pass = passes[p];
    const std::size_t most = p < 2 ? SIZE_MAX : bytes.size() / 2;
    std::FILE* in = OutlineFile(bytes, from_file);
    const auto fork = std::make_unique<ResourceFork>(in);
    pass.opened = fork->Open();
    pass.wrapper = fork->Wrapper();
    if (pass.opened) {
      std::uint8_t chunk[4096];
      while (pass.bytes.size() < most) {
        const std::size_t want = std::min(sizeof chunk, most - pass.bytes.size());
        const std::size_t got = fork->Bytes().Read(chunk, want);
        if (got == 0) break;
        pass.bytes.append(reinterpret_cast<const char*>(chunk), got);
      }
      pass.rest_intact = fork->Bytes().CheckRest();
    }
    Done(in, from_file);
  }
  Check(passes[0].opened == passes[1].opened && passes[0].wrapper == passes[1].wrapper);
  Check(passes[0].bytes == passes[1].bytes && passes[0].rest_intact == passes[1].rest_intact);
  Check(passes[2].opened == passes[0].opened && passes[2].wrapper == passes[0].wrapper);
  Check(passes[0].bytes.starts_with(passes[2].bytes));
  Check(passes[2].rest_intact == passes[0].rest_intact);
  return passes[0];
}

}  // namespace fontconv::fuzz
