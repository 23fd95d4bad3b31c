#pragma once
// One input read forward once and kept as far as it has been read, so that
// it can be read again from its start as often as needed and gives the same
// bytes each time: the first bytes in memory, any further ones in a private
// temporary file under TMPDIR (/tmp without it) that nobody else can open,
// that has no name and is gone when the input is dropped or the program
// ends, however it ends. Standard input can be read only once; a document is
// opened once.
#include <cstdint>
#include <cstdio>
#include <vector>

#include "platform/file_system.h"

namespace stylar {

class KeptInput {
 public:
  // Bytes kept in memory before the temporary file takes the rest.
  static constexpr std::size_t kMemoryBytes = 256 * 1024;

  // Reads `handle` of `files` only when a read goes past what is kept;
  // closes it at the end when `owned`.
  KeptInput(FileSystem& files, int handle, bool owned)
      : files_(files), handle_(handle), owned_(owned) {}
  ~KeptInput();
  KeptInput(const KeptInput&) = delete;
  KeptInput& operator=(const KeptInput&) = delete;

  // Up to `size` bytes from `offset` into `buffer`, `count` of them, 0 at the
  // end. The source is read only for bytes not yet kept, and no further than
  // asked. Returns kDosOk, or the code of the source's failure (every read
  // from where it failed returns it again), or kDosDiskWriteError when the
  // temporary file cannot take the bytes.
  int ReadAt(uint64_t offset, uint8_t* buffer, int size, int& count);

  // Bytes read from the source so far.
  uint64_t Kept() const { return kept_; }

 private:
  // Reads up to `size` more bytes from the source and keeps them; false at
  // the end or on a failure (then failure_).
  bool Pull(int size);
  bool Keep(const uint8_t* bytes, std::size_t size);
  int CopyOut(uint64_t offset, uint8_t* buffer, int size, int& count);

  FileSystem& files_;
  int handle_;
  bool owned_;
  std::vector<uint8_t> head_;   // the first kMemoryBytes bytes
  std::FILE* spill_ = nullptr;  // the bytes after them
  uint64_t kept_ = 0;
  bool ended_ = false;
  int failure_ = 0;  // the source's or the copy's, once met
};

}  // namespace stylar
