// Fixtures for VELTA's tests: chapter files built from their parts, a
// scratch directory, a scripted console and a file system that fails on cue.
#pragma once

#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/file_system.h"

namespace velta::testing {

// A chapter file by its parts. MakeChapter() gives one whose sections agree with
// its digits; tests then change parts to build what a run should write.
struct Chapter {
  std::string seventh = "0";
  std::string number = "12 ";
  std::string lead = "L";
  std::string footnote = "0";
  std::string page = "21";
  std::string count = "0002";
  std::string fields = "f1 f2 f3 f4 f5 ";
  std::string three = "abc";
  std::string hf = "0";
  std::string rest = " 0 0\r\n";
  std::string second_line;
  std::vector<std::string> counted;
  std::vector<std::string> blocks;  // none, or LH, LF, RH, RF: six lines each
  std::string footnote_lines;
  std::string records[3];
  std::string remainder;

  std::string Bytes() const;
};

// A chapter whose lines all carry label, so that a test sees where each
// part of an output came from.
Chapter MakeChapter(const std::string& label, char hf, char footnote,
                    const std::string& page = "21");
std::string HfBlock(const std::string& tag, const std::string& label);
std::string DefaultBlock(const std::string& tag);

// A fresh directory, removed with everything in it at the end of the test.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  std::string Path(const std::string& name) const { return path_ + "/" + name; }
  void Write(const std::string& name, const std::string& bytes) const;
  std::string Read(const std::string& name) const;
  bool Has(const std::string& name) const;
  // The names in the directory, sorted.
  std::vector<std::string> Names() const;

 private:
  std::string path_;
};

// Keys from a script; everything printed is kept.
class ScriptedConsole final : public Console {
 public:
  explicit ScriptedConsole(std::string keys = "") : keys_(std::move(keys)) {}
  void Print(std::string_view text) override { printed.append(text); }
  void FlushKeys() override { ++flushes; }
  int ReadKeyWithEcho() override {
    if (next_ >= keys_.size()) return -1;
    const char key = keys_[next_++];
    printed.push_back(key);
    return static_cast<unsigned char>(key);
  }
  std::size_t KeysRead() const { return next_; }

  std::string printed;
  int flushes = 0;

 private:
  std::string keys_;
  std::size_t next_ = 0;
};

// The real file system, with one failure armed at a time.
class FaultyFileSystem final : public FileSystem {
 public:
  enum class Fault {
    None,
    Read,
    Write,
    ShortWrite,
    Sync,
    Close,
    Remove,
    Link,
    LinkUnsupported,
    Rename
  };
  Fault fault = Fault::None;
  long fault_after = 0;     // bytes read or written before Read or Write fails
  bool kernel_copy = true;  // false: CopyRange is refused, the buffer copies

  OpenedFile OpenForReading(const std::string& path) override;
  OpenedFile CreateOutput(const std::string& path, mode_t mode) override;
  IoCount Read(int fd, void* buffer, std::size_t size) override;
  IoCount Write(int fd, const void* buffer, std::size_t size) override;
  IoCount CopyRange(int in, int out, std::size_t size) override;
  void StartWriteback(int fd, std::uint64_t offset, std::uint64_t length) override;
  int Sync(int fd) override;
  int Close(int fd) override;
  int Remove(const std::string& path) override;
  int Link(const std::string& from, const std::string& to) override;
  int Rename(const std::string& from, const std::string& to) override;
  int SyncDirectoryOf(const std::string& path) override;
  bool Exists(const std::string& path) override;
  std::vector<std::string> ListDirectory(const std::string& directory) override;

 private:
  long read_ = 0;
  long written_ = 0;
  int output_fd_ = -1;
};

}  // namespace velta::testing
