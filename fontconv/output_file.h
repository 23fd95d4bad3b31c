#pragma once
// Where one script-form conversion writes. A regular file is made under a
// temporary name in the output's folder and renamed over the final name
// only once it is complete and flushed, so a failed conversion leaves
// nothing new behind and the old file as it was; a device or a pipe is
// written as it is and never created, renamed or removed; "-" is standard
// output.

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "file_stream.h"
#include "file_system.h"

namespace fontconv {

class OutputFile {
 public:
  enum class Opened { kOpen, kExists, kIsInput, kFailed };

  OutputFile(FileSystem& files, FileStream& standard_output)
      : files_(files), standard_output_(standard_output) {}
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  ~OutputFile() { Abandon(); }

  // Opens `name` for the conversion of the file `input` tells of. Returns
  // kIsInput when the output is that very file (by whatever path or link),
  // kExists when a file of that name exists and `force` is not set, and
  // kFailed with Error() when the system refuses (no such folder, a
  // directory, no permission). A link to a file is followed, so the link
  // stays and the file it names is replaced.
  Opened Open(const std::string& name, bool force, const FileFacts& input);

  std::FILE* Stream() const { return stream_ != nullptr ? stream_->Get() : nullptr; }
  // True for a file of our own making, which can be sought back into.
  bool Seekable() const { return !temporary_.empty(); }
  // The reason of the last failure of Open or Commit.
  int Error() const { return error_; }
  // The reason of the first write to the stream that failed, 0 if none.
  int WriteError() const { return stream_ != nullptr ? stream_->Error() : 0; }

  // Flushes what was written and puts a file in place under its final name
  // (without `force` never over a file that appeared meanwhile: EEXIST).
  // Returns false with Error() set when any of it fails, the temporary file
  // then removed.
  bool Commit();
  // Drops a file's temporary file; a device, a pipe or standard output
  // keeps what it received. Cannot fail.
  void Abandon();

 private:
  Opened Fail(int error);
  Opened OpenStream(int fd, const FileFacts& facts);
  Opened CreateTemporary(const std::string& final_name, std::optional<mode_t> replaced_mode);
  int PutInPlace();

  FileSystem& files_;
  FileStream& standard_output_;
  std::unique_ptr<FileStream> own_;  // a file or a device of this output's opening
  FileStream* stream_ = nullptr;     // own_, or standard output
  bool no_replace_ = false;
  std::string temporary_;
  std::string final_;
  int error_ = 0;
};

}  // namespace fontconv
