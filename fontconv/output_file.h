#pragma once
// Where one script-form conversion writes. A regular file is made under a
// temporary name in the output's folder and renamed over the final name
// only once it is complete and flushed, so a failed conversion leaves
// nothing new behind and the old file as it was; a device or a pipe is
// written as it is and never created, renamed or removed; "-" is standard
// output.

#include <cstdio>
#include <string>

namespace fontconv {

class OutputFile {
 public:
  enum class Opened { kOpen, kExists, kIsInput, kFailed };

  OutputFile() = default;
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  ~OutputFile() { Abandon(); }

  // Opens `name` for the conversion of the file open as `input`. Returns
  // kIsInput when the output is that very file (by whatever path or link),
  // kExists when a file of that name exists and `force` is not set, and
  // kFailed with Error() when the system refuses (no such folder, a
  // directory, no permission). A link to a file is followed, so the link
  // stays and the file it names is replaced.
  Opened Open(const std::string& name, bool force, std::FILE* input, std::FILE* standard_output);

  std::FILE* Stream() const { return stream_; }
  // True for a file of our own making, which can be sought back into.
  bool Seekable() const { return !temporary_.empty(); }
  // The errno of the last failure of Open or Commit.
  int Error() const { return error_; }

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
  Opened OpenStream(int descriptor);
  Opened CreateTemporary(const std::string& final_name, unsigned mode);
  bool PutInPlace();

  std::FILE* stream_ = nullptr;
  bool standard_ = false;
  bool no_replace_ = false;
  std::string temporary_;
  std::string final_;
  int error_ = 0;
};

}  // namespace fontconv
