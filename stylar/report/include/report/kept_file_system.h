#pragma once
// The file system of the report mode: the real one, except that a
// document is opened once and kept (KeptInput), so that the evaluation of
// each kind reopens it from its start as the screen's evaluation reopens its
// file, and reads the same bytes; "-" names standard input, read once and
// kept for the whole run.
#include <map>
#include <memory>
#include <string>

#include "platform/file_system.h"
#include "report/kept_input.h"

namespace stylar {

// The name of standard input among the documents.
constexpr char kStandardInputName[] = "-";

class KeptFileSystem : public FileSystem {
 public:
  // Documents are read through `files`; standard input is its handle
  // `standard_input`, which stays open.
  KeptFileSystem(FileSystem& files, int standard_input)
      : files_(files), standard_input_(standard_input) {}

  // Drops the document kept last, so that its name opens the file anew;
  // standard input's copy stays.
  void Release();

  // Opens the kept copy of `path` from its start: "-" is standard input; the
  // document kept last is read again; any other path drops it and is opened
  // through the real services, whose failure code it returns.
  int OpenForReading(const std::string& path, int& handle) override;
  // Reads from a handle of OpenForReading; kDosInvalidHandle for any other.
  int Read(int handle, uint8_t* buffer, int size, int& count) override;
  void Close(int handle) override { readers_.erase(handle); }

  int FindFirst(const std::string& pattern, uint8_t mask, SearchRecord& record) override {
    return files_.FindFirst(pattern, mask, record);
  }
  int FindNext(SearchRecord& record) override { return files_.FindNext(record); }
  int GetCurrentDir(std::string& dir) override { return files_.GetCurrentDir(dir); }
  int ChangeDir(const std::string& path) override { return files_.ChangeDir(path); }
  int SelectDrive(char letter) override { return files_.SelectDrive(letter); }

 private:
  struct Reader {
    KeptInput* input;
    uint64_t position;
  };
  int OpenReader(KeptInput& input);

  FileSystem& files_;
  int standard_input_;
  std::unique_ptr<KeptInput> stdin_copy_;
  std::unique_ptr<KeptInput> document_;
  std::string document_path_;
  std::map<int, Reader> readers_;
  int next_handle_ = 0;
};

}  // namespace stylar
