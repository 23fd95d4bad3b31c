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
//            bit 7: the second chapter's file has the extension "chp", and
//            the model is named with its extension, in small letters
//   byte 1   bits 0 to 3: how many key bytes follow; bits 4 and 5: 24 KiB
//            of remainder that many times after the second chapter, so that
//            it can outgrow the read buffer of 64 KiB; bit 6: no copy inside the kernel;
//            bit 7: two bytes follow, the failure (see FaultyFileSystem::Fault) and the number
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

#include "fakes.h"
#include "help_text.h"
#include "platform/file_system.h"
#include "run.h"

namespace {

void Check(bool promise) {
  if (!promise) std::abort();
}

using velta::testing::FaultyFileSystem;
using Fault = FaultyFileSystem::Fault;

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
  mutable velta::PosixFileSystem files_;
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
    fault = static_cast<Fault>(data[at] % FaultyFileSystem::kFaultCount);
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
  FaultyFileSystem files;
  files.kernel_copy = !(setting & 64);
  files.to_disk = false;  // each run would wait for the disk and prove nothing more
  if (!same) folder.Write("model.CHP", model);
  folder.Write(chapter, second);
  if (options & 32) folder.Write("ch2.$HP", "an old backup");
  if (options & 64) folder.Write("ch2.$$$", "an older temporary file");
  std::vector<std::string> before = folder.Names();

  files.fault = fault;
  files.fault_after = fault_after;
  velta::testing::FakeSystem system(files, std::string(keys));
  const std::string model_name = same ? "ch2" : options & 128 ? "model.chp" : "model";
  const int code = velta::Run({folder.Path(model_name), folder.Path("ch2"), flags}, system);

  Check(system.console.printed.starts_with(velta::BannerText()));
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
