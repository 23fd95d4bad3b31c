// VELTA's transfer on two chapters, flags, page-question keys and a failure
// of the file system from the input, in a private temporary folder. A failed
// run leaves the second chapter byte for byte as it was, the model too, and
// no temporary output (an older one included); only the backup may have
// gone, or become a copy of the old chapter, when finishing failed. A
// completed run keeps the old chapter as the backup, puts a chapter under the
// second chapter's name and leaves nothing else.
//   byte 0   bits 0 to 2: the flags H, F, *; bit 3: written h and f;
//            bit 4: the second chapter is also the model; bit 5: an old
//            backup is there; bit 6: an older temporary file is there;
//            bit 7: the second chapter's file has the extension "chp"
//   byte 1   bits 0 to 3: how many key bytes follow; bits 4 and 5: 24 KiB
//            of remainder that many times after the second chapter, so that
//            it can outgrow the read buffer of 64 KiB; bit 6: no copy inside the kernel;
//            bit 7: two bytes follow, the failure (see Fault) and the number
//            of bytes, in 512s, read or written before a read or write fails
//   then     the keys; the model's length in 2 bytes, low byte first, and
//            the model's bytes; the rest is the second chapter
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"
#include "platform/file_system.h"
#include "transfer/messages.h"
#include "transfer/velta_run.h"

namespace {

void Check(bool promise) {
  if (!promise) std::abort();
}

enum class Fault {
  kNone,
  kRead,
  kWrite,
  kShortWrite,
  kSync,
  kClose,
  kRemove,
  kLink,
  kNoLinks,
  kRename
};
constexpr int kFaultKinds = static_cast<int>(Fault::kRename) + 1;  // kRename last

// The real file system without the flushes to disk, which would make each
// run wait for the disk and prove nothing more here, and with one failure on
// cue: a read or a write of the output past a count of bytes, a flush or the
// close of the output, the removal of the old backup, the link that makes the
// backup (refused, or not to be had on this file system), the final rename.
class FuzzedFileSystem final : public velta::FileSystem {
 public:
  FuzzedFileSystem(Fault fault, long fault_after, bool kernel_copy)
      : fault_(fault), fault_after_(fault_after), kernel_copy_(kernel_copy) {}

  velta::OpenedFile OpenForReading(const std::string& path) override {
    return real_.OpenForReading(path);
  }
  velta::OpenedFile CreateOutput(const std::string& path, mode_t mode) override {
    const velta::OpenedFile created = real_.CreateOutput(path, mode);
    if (output_fd_ < 0) output_fd_ = created.fd;  // the first is the merged chapter
    return created;
  }
  velta::IoCount Read(int fd, void* buffer, std::size_t size) override {
    if (fault_ == Fault::kRead) {
      if (read_ >= fault_after_) return {-1, EIO};
      size = std::min<std::size_t>(size, static_cast<std::size_t>(fault_after_ - read_));
    }
    const velta::IoCount got = real_.Read(fd, buffer, size);
    if (got.count > 0) read_ += got.count;
    return got;
  }
  velta::IoCount Write(int fd, const void* buffer, std::size_t size) override {
    if ((fault_ == Fault::kWrite || fault_ == Fault::kShortWrite) && fd == output_fd_) {
      if (written_ >= fault_after_) {
        return fault_ == Fault::kWrite ? velta::IoCount{-1, ENOSPC} : velta::IoCount{0, 0};
      }
      size = std::min<std::size_t>(size, static_cast<std::size_t>(fault_after_ - written_));
    }
    const velta::IoCount put = real_.Write(fd, buffer, size);
    if (put.count > 0 && fd == output_fd_) written_ += put.count;
    return put;
  }
  velta::IoCount CopyRange(int in, int out, std::size_t size) override {
    // Counted reads and writes must all pass through Read and Write.
    if (!kernel_copy_ || fault_ == Fault::kRead || fault_ == Fault::kWrite ||
        fault_ == Fault::kShortWrite) {
      return {-1, EXDEV};
    }
    return real_.CopyRange(in, out, size);
  }
  void StartWriteback(int, std::uint64_t, std::uint64_t) override {}
  int Sync(int) override { return fault_ == Fault::kSync ? EIO : 0; }
  int Close(int fd) override {
    const int closed = real_.Close(fd);
    return fault_ == Fault::kClose && fd == output_fd_ ? EIO : closed;
  }
  int Remove(const std::string& path) override {
    if (fault_ == Fault::kRemove && path.ends_with("$HP")) return EACCES;
    return real_.Remove(path);
  }
  int Link(const std::string& from, const std::string& to) override {
    if (fault_ == Fault::kLink) return EACCES;
    if (fault_ == Fault::kNoLinks) return EPERM;
    return real_.Link(from, to);
  }
  int Rename(const std::string& from, const std::string& to) override {
    return fault_ == Fault::kRename ? EACCES : real_.Rename(from, to);
  }
  int SyncDirectoryOf(const std::string&) override { return 0; }
  bool Exists(const std::string& path) override { return real_.Exists(path); }
  std::vector<std::string> ListDirectory(const std::string& directory) override {
    return real_.ListDirectory(directory);
  }

 private:
  velta::FileSystem& real_ = velta::PosixFileSystem();
  Fault fault_;
  long fault_after_;
  bool kernel_copy_;
  int output_fd_ = -1;
  long read_ = 0;
  long written_ = 0;
};

// Keys from the input; the end of them is the end of standard input.
class KeyConsole final : public velta::Console {
 public:
  explicit KeyConsole(std::string_view keys) : keys_(keys) {}
  void Print(std::string_view text) override { printed.append(text); }
  void FlushKeys() override {}
  int ReadKeyWithEcho() override {
    if (next_ >= keys_.size()) return -1;
    printed.push_back(keys_[next_]);
    return static_cast<unsigned char>(keys_[next_++]);
  }
  std::string printed;

 private:
  std::string_view keys_;
  std::size_t next_ = 0;
};

// The folder of this process, removed with its files at exit. It is made in
// memory (/dev/shm) where the system has such a place, since every run
// creates, links and renames files there, and elsewhere in the temporary
// directory.
class Folder {
 public:
  Folder() {
    const std::filesystem::path root = ::access("/dev/shm", W_OK | X_OK) == 0
                                           ? std::filesystem::path("/dev/shm")
                                           : std::filesystem::temp_directory_path();
    std::string pattern = (root / "velta-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    path_ = pattern;
  }
  ~Folder() {
    Clear();
    ::rmdir(path_.c_str());
  }
  std::string Path(const std::string& name) const { return path_ + "/" + name; }
  void Clear() const {
    for (const std::string& name : Names()) ::unlink(Path(name).c_str());
  }
  void Write(const std::string& name, std::string_view bytes) const {
    std::ofstream(Path(name), std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  std::string Read(const std::string& name) const {
    std::ifstream in(Path(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  std::vector<std::string> Names() const { return files_.ListDirectory(path_); }

 private:
  // Taken first, so that the file system is made before this folder and
  // still there when the folder is removed at exit.
  velta::FileSystem& files_ = velta::PosixFileSystem();
  std::string path_;
};

const Folder& TheFolder() {
  static const Folder folder;
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const uint8_t options = data[0];
  const uint8_t setting = data[1];
  std::size_t at = 2;
  Fault fault = Fault::kNone;
  long fault_after = 0;
  if ((setting & 128) && at + 2 <= size) {
    fault = static_cast<Fault>(data[at] % kFaultKinds);
    fault_after = 512L * data[at + 1];
    at += 2;
  }
  const std::size_t key_count = std::min<std::size_t>(setting & 15, size - at);
  const std::string_view keys(reinterpret_cast<const char*>(data) + at, key_count);
  at += key_count;
  std::size_t model_size = 0;
  if (at + 2 <= size) {
    model_size = std::min<std::size_t>(data[at] | data[at + 1] << 8, size - at - 2);
    at += 2;
  }
  const std::string_view model(reinterpret_cast<const char*>(data) + at, model_size);
  std::string second(reinterpret_cast<const char*>(data) + at + model_size,
                     size - std::min(size, at + model_size));
  static const std::string kFiller = [] {
    std::string filler;
    while (filler.size() < 24 * 1024) filler += "@BODY = the remainder goes on\r\n";
    return filler;
  }();
  for (int times = setting >> 4 & 3; times > 0; --times) second += kFiller;
  const bool same = options & 16;
  const std::string chapter = options & 128 ? "ch2.chp" : "ch2.CHP";
  std::string flags = "/";
  if (options & 1) flags += options & 8 ? 'h' : 'H';
  if (options & 2) flags += options & 8 ? 'f' : 'F';
  if (options & 4) flags += '*';

  const Folder& folder = TheFolder();
  folder.Clear();
  if (!same) folder.Write("model.CHP", model);
  folder.Write(chapter, second);
  if (options & 32) folder.Write("ch2.$HP", "an old backup");
  if (options & 64) folder.Write("ch2.$$$", "an older temporary file");
  std::vector<std::string> before = folder.Names();

  FuzzedFileSystem files(fault, fault_after, !(setting & 64));
  KeyConsole console(keys);
  const int code = velta::RunVelta(
      {folder.Path(same ? "ch2" : "model"), folder.Path("ch2"), flags}, files, console);

  Check(console.printed.starts_with(velta::BannerText()));
  if (!same) Check(folder.Read("model.CHP") == model);
  std::erase(before, std::string("ch2.$$$"));
  if (code == 0) {
    Check(folder.Read("ch2.$HP") == second);
    Check(folder.Read(chapter).starts_with("#D 100"));
    // The backup sorts first: '$' comes before every letter.
    if (before.front() != "ch2.$HP") before.insert(before.begin(), "ch2.$HP");
    Check(folder.Names() == before);
  } else {
    Check(code == 1);
    Check(folder.Read(chapter) == second);
    // Finishing may have gone as far as removing the old backup or making
    // the new one, where a failure stopped it; nothing else has changed.
    std::vector<std::string> after = folder.Names();
    if (fault == Fault::kNone) Check(after == before);
    std::erase(before, std::string("ch2.$HP"));
    const bool backup = std::erase(after, std::string("ch2.$HP")) > 0;
    Check(after == before);
    if (backup) {
      const std::string kept = folder.Read("ch2.$HP");
      Check(kept == second || ((options & 32) && kept == "an old backup"));
    }
  }
  return 0;
}
