#pragma once
// Where the typeface paragraphs go: FACELIST.TXT, or a string in tests.
#include <string>
#include <string_view>

namespace facelist {

class ParagraphSink {
 public:
  virtual ~ParagraphSink() = default;

  // Appends `bytes`. Returns false once anything written so far is known
  // lost; later writes then do nothing and return false too.
  virtual bool Write(std::string_view bytes) = 0;
};

// FACELIST.TXT on disk, written through a buffer.
class FileParagraphSink : public ParagraphSink {
 public:
  FileParagraphSink() = default;
  ~FileParagraphSink() override;
  FileParagraphSink(const FileParagraphSink&) = delete;
  FileParagraphSink& operator=(const FileParagraphSink&) = delete;

  // Creates `path` new, or empties the file of that name. Returns false when
  // it cannot be created.
  bool Create(const std::string& path);

  bool Write(std::string_view bytes) override;

  // Writes out the buffer and closes the file. Returns false if any write or
  // the close failed, so that a lost paragraph is never taken for success.
  bool Finish();

 private:
  bool Flush();

  int fd_ = -1;
  bool failed_ = false;
  std::string buffer_;
};

}  // namespace facelist
