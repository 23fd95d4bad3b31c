#pragma once
// Stylar's file system over one document in memory, for the targets that
// read a document without a file: it opens under its name as often as
// asked and is also standard input; each handle reads from its own place,
// in reads of at most `chunk` bytes, and a read fails on request from a
// place of the document on.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos_codes.h"
#include "platform/file_system.h"

class MemoryFiles : public stylar::FileSystem {
 public:
  static constexpr int kStandardInput = 3;

  MemoryFiles(std::string_view name, std::string_view bytes, size_t chunk = SIZE_MAX)
      : name_(name), bytes_(bytes), chunk_(chunk) {}

  int FindFirst(const std::string&, uint8_t, stylar::SearchRecord&) override {
    return stylar::kDosNoMoreFiles;
  }
  int FindNext(stylar::SearchRecord&) override { return stylar::kDosNoMoreFiles; }
  int GetCurrentDir(std::string&) override { return stylar::kDosPathNotFound; }
  int ChangeDir(const std::string&) override { return stylar::kDosPathNotFound; }
  int SelectDrive(char) override { return stylar::kDosInvalidDrive; }
  int OpenForReading(const std::string& path, int& handle) override {
    if (path != name_) return stylar::kDosFileNotFound;
    handle = kStandardInput + static_cast<int>(at_.size());
    at_.push_back(0);
    return stylar::kDosOk;
  }
  // Every read from byte `from` of the document on fails with `code`; one
  // that would pass it stops there.
  void FailFrom(size_t from, int code) {
    fail_from_ = from;
    failure_ = code;
  }

  int Read(int handle, uint8_t* buffer, int size, int& count) override {
    if (size <= 0) std::abort();
    size_t& at = At(handle);
    count = 0;
    if (at >= fail_from_) return failure_;
    const size_t n =
        std::min({static_cast<size_t>(size), chunk_, bytes_.size() - at, fail_from_ - at});
    std::memcpy(buffer, bytes_.data() + at, n);
    at += n;
    count = static_cast<int>(n);
    return stylar::kDosOk;
  }
  void Close(int handle) override { At(handle); }

 private:
  // The place of a handle given out; any other is a fault of the caller.
  size_t& At(int handle) {
    const size_t index = static_cast<size_t>(handle - kStandardInput);
    if (handle < kStandardInput || index >= at_.size()) std::abort();
    return at_[index];
  }

  std::string name_;
  std::string_view bytes_;
  size_t chunk_;
  size_t fail_from_ = SIZE_MAX;
  int failure_ = stylar::kDosOk;
  std::vector<size_t> at_ = {0};  // standard input's first
};
