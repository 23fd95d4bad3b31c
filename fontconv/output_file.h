#pragma once
// Where one script-form conversion writes. A regular file is written with
// no name, where the file system can make such a file, and given its name
// only once it is complete and on the disk; elsewhere it is written under a
// hidden temporary name in the output's folder and renamed then. Either
// way a failed or interrupted conversion leaves nothing new behind and the
// old file as it was, and without --force no existing file is replaced. A
// device or a pipe is written as it is and never created, renamed or
// removed; "-" is standard output.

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
  // kExists when something of that name exists and `force` is not set (a
  // dangling link too), and kFailed with Error() when the system refuses
  // (no such folder, a directory, no permission, a pipe nothing reads). A
  // link is followed, so the link stays and the file it names is replaced,
  // or made when it does not exist.
  Opened Open(const std::string& name, bool force, const FileFacts& input);

  std::FILE* Stream() const { return stream_ != nullptr ? stream_->Get() : nullptr; }
  // True for a file of our own making, which can be sought back into.
  bool Seekable() const { return kind_ == Kind::kUnnamed || kind_ == Kind::kNamed; }
  // The reason of the last failure of Open or Commit.
  int Error() const { return error_; }
  // What the name given to Open named, links followed.
  const FileFacts& Target() const { return target_; }
  // The reason of the first write to the stream that failed, 0 if none.
  int WriteError() const { return stream_ != nullptr ? stream_->Error() : 0; }

  // Flushes what was written and puts a file in place under its final name
  // (without `force` never over a file that appeared meanwhile: EEXIST).
  // Returns false with Error() set when any of it fails, the file then
  // dropped.
  bool Commit();
  // Drops a file of our own making; a device, a pipe or standard output
  // keeps what it received. Cannot fail.
  void Abandon();

 private:
  enum class Kind { kNone, kStandard, kDevice, kUnnamed, kNamed };

  Opened Fail(int error);
  Opened UseStream(int fd, Kind kind);
  // Makes the file that will become `final_name`, with `replaced_mode` when
  // it replaces a file.
  Opened Create(const std::string& final_name, std::optional<mode_t> replaced_mode);
  Opened CreateNamed(const std::string& folder);
  // Gives the finished file its final name; returns 0 or the reason.
  int NameUnnamed();
  int NameNamed();
  int NameOverPlaceholder();
  // Turns an unnamed file into a named one, for a file system that can
  // make an unnamed file but not name it.
  int CopyToNamed();
  // The hidden name no longer needs removing: it is gone or renamed.
  void ForgetTemporary();
  void RemoveTemporary();

  FileSystem& files_;
  FileStream& standard_output_;
  Kind kind_ = Kind::kNone;
  std::unique_ptr<FileStream> own_;  // a file or a device of this output's opening
  FileStream* stream_ = nullptr;     // own_, or standard output
  bool no_replace_ = false;
  FileFacts target_;
  std::optional<mode_t> mode_;  // the replaced file's, for the file that replaces it
  std::string temporary_;       // the hidden name, while the file has one
  int temporary_slot_ = -1;     // its registration for removal on a signal
  std::string final_;
  int error_ = 0;
};

}  // namespace fontconv
