#pragma once
// FACELIST's fakes, for its tests and its fuzz targets: the real file system
// failing chosen calls on cue, a width table held in memory, a sink that
// keeps the paragraphs, and a system made of them.
#include <cerrno>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "file_system.h"
#include "paragraph_sink.h"
#include "system.h"
#include "table_source.h"

namespace facelist::testing {

// The real file system, failing chosen calls on cue.
class FaultyFileSystem final : public PosixFileSystem {
 public:
  uint64_t reads_fail_from = UINT64_MAX;    // a read that reaches this offset fails (EIO)
  uint64_t writes_fail_after = UINT64_MAX;  // the output takes this many bytes, then
  int write_error = ENOSPC;                 // its writes fail so; 0: they move nothing
  bool close_fails = false;                 // closing the output reports EIO (once closed)

  IoCount ReadAt(int fd, uint64_t offset, void* buffer, std::size_t size) override;
  OpenedFile CreateOutput(const std::string& path) override;
  IoCount Write(int fd, const void* buffer, std::size_t size) override;
  int Close(int fd) override;

 private:
  int output_fd_ = -1;
  uint64_t written_ = 0;
};

// A width table in memory; reads that reach `fail_from` fail.
class MemorySource : public TableSource {
 public:
  explicit MemorySource(std::span<const uint8_t> bytes, uint64_t fail_from = ~uint64_t{0})
      : bytes_(bytes.begin(), bytes.end()), fail_from_(fail_from) {}
  uint64_t Size() const override { return bytes_.size(); }
  int64_t ReadAt(uint64_t offset, std::span<uint8_t> into) override;

 private:
  std::vector<uint8_t> bytes_;
  uint64_t fail_from_;
};

// Keeps what is written, and each write apart; once `capacity` bytes are
// held, writes fail.
class StringSink : public ParagraphSink {
 public:
  explicit StringSink(std::size_t capacity = ~std::size_t{0}) : capacity_(capacity) {}
  bool Write(std::string_view bytes) override;
  std::string text;
  std::vector<std::string> writes;

 private:
  std::size_t capacity_;
  bool failed_ = false;
};

// The file system given (the real one unless another is), with standard
// output and error kept.
class FakeSystem final : public System {
 public:
  FakeSystem() = default;
  explicit FakeSystem(FileSystem& files) : files_(&files) {}
  FileSystem& Files() override { return *files_; }
  int WriteOutput(std::string_view text) override;
  int WriteError(std::string_view text) override {
    error.append(text);
    return 0;
  }

  std::string output;    // what standard output took
  std::string error;     // what standard error took
  int output_fails = 0;  // an errno: standard output takes nothing and reports it

 private:
  PosixFileSystem real_;
  FileSystem* files_ = &real_;
};

}  // namespace facelist::testing
