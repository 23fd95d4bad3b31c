#pragma once
// Where the typeface paragraphs go: FACELIST.TXT, or a string in tests.
#include <string>
#include <string_view>

#include "file_system.h"

namespace facelist {

class ParagraphSink {
 public:
  virtual ~ParagraphSink() = default;

  // Appends `bytes`. Returns false once anything written so far is known
  // lost; later writes then do nothing and return false too.
  virtual bool Write(std::string_view bytes) = 0;
};

// FACELIST.TXT on disk, written through a buffer and the file system.
class FileParagraphSink : public ParagraphSink {
 public:
  // Writes through `files`, which must outlive the sink.
  explicit FileParagraphSink(FileSystem& files) : files_(files) {}
  ~FileParagraphSink() override;
  FileParagraphSink(const FileParagraphSink&) = delete;
  FileParagraphSink& operator=(const FileParagraphSink&) = delete;

  // Creates `path` new, or empties the file of that name. Returns 0, or the
  // errno of the failed create.
  int Create(const std::string& path);

  bool Write(std::string_view bytes) override;

  // Writes out the buffer and closes the file. Returns 0, or the errno of
  // the first write or of the close that failed, so that a lost paragraph
  // is never taken for success.
  int Finish();

 private:
  bool Flush();

  FileSystem& files_;
  int fd_ = -1;
  int error_ = 0;  // of the first failed write
  std::string buffer_;
};

}  // namespace facelist
