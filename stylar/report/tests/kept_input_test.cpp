// The kept copy of an input: read again from its start, it gives the same
// bytes, in memory and beyond it in a temporary file, with the source read
// once and no further than asked; and the file system of the report on it.
#include "report/kept_input.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/dos_codes.h"
#include "report/kept_file_system.h"
#include "suite_test/temp_folder.h"
#include "support/fakes.h"

namespace stylar {
namespace {

// A source of `data` on one handle, as a pipe gives it: at most `chunk`
// bytes a read; a read from `fail_at` on fails with a disk read error.
class StreamFiles : public FileSystem {
 public:
  static constexpr int kHandle = 7;
  explicit StreamFiles(std::string data) : data_(std::move(data)) {}
  int FindFirst(const std::string&, uint8_t, SearchRecord&) override { return kDosNoMoreFiles; }
  int FindNext(SearchRecord&) override { return kDosNoMoreFiles; }
  int GetCurrentDir(std::string& dir) override {
    dir = "/";
    return kDosOk;
  }
  int ChangeDir(const std::string&) override { return kDosOk; }
  int SelectDrive(char) override { return kDosInvalidDrive; }
  int OpenForReading(const std::string&, int&) override { return kDosFileNotFound; }
  int Read(int handle, uint8_t* buffer, int size, int& count) override {
    count = 0;
    ++reads;
    if (handle != kHandle) return kDosInvalidHandle;
    if (fail_at >= 0 && given >= static_cast<std::size_t>(fail_at)) return kDosDiskReadError;
    std::size_t n = std::min({static_cast<std::size_t>(size), chunk, data_.size() - given});
    if (fail_at >= 0) n = std::min(n, static_cast<std::size_t>(fail_at) - given);
    std::copy_n(data_.begin() + static_cast<std::ptrdiff_t>(given), n, buffer);
    given += n;
    count = static_cast<int>(n);
    return kDosOk;
  }
  void Close(int) override { ++closes; }

  std::size_t chunk = 1000;
  long fail_at = -1;
  std::size_t given = 0;
  int reads = 0, closes = 0;

 private:
  std::string data_;
};

// Everything `read` gives from `offset` to the end, in reads of `size`.
std::string ReadAll(KeptInput& input, uint64_t offset = 0, int size = 4096, int* code = nullptr) {
  std::string out(static_cast<std::size_t>(size), '\0');
  std::string all;
  for (;;) {
    int count = 0;
    const int result = input.ReadAt(offset, reinterpret_cast<uint8_t*>(out.data()), size, count);
    if (code != nullptr) *code = result;
    if (result != kDosOk || count == 0) return all;
    all.append(out, 0, static_cast<std::size_t>(count));
    offset += static_cast<uint64_t>(count);
  }
}

std::string Pattern(std::size_t size) {
  std::string text(size, '\0');
  for (std::size_t i = 0; i < size; ++i) text[i] = static_cast<char>((i * 31 + i / 997) % 256);
  return text;
}

TEST(KeptInput, GivesTheSameBytesAgainReadingTheSourceOnceAndNoFurtherThanAsked) {
  const std::string data = Pattern(10000);
  StreamFiles source(data);
  {
    KeptInput input(source, StreamFiles::kHandle, true);
    uint8_t buffer[300];
    int count = 0;
    ASSERT_EQ(input.ReadAt(0, buffer, 300, count), kDosOk);
    EXPECT_EQ(count, 300);
    EXPECT_EQ(source.given, 300u);  // no read-ahead beyond the request
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), 300), data.substr(0, 300));
    EXPECT_TRUE(ReadAll(input, 0, 123) == data);
    const int reads = source.reads;
    EXPECT_TRUE(ReadAll(input, 0, 4096) == data);
    EXPECT_TRUE(ReadAll(input, 9999, 1) == data.substr(9999));
    EXPECT_EQ(source.reads, reads);  // all from the copy
    EXPECT_EQ(input.Kept(), data.size());
    EXPECT_EQ(source.closes, 0);
  }
  EXPECT_EQ(source.closes, 1);  // owned: closed with the copy
}

TEST(KeptInput, KeepsWhatMemoryDoesNotHoldInATemporaryFile) {
  const std::string data = Pattern(KeptInput::kMemoryBytes * 2 + 12345);
  StreamFiles source(data);
  source.chunk = 70001;  // reads that straddle the end of the memory part
  KeptInput input(source, StreamFiles::kHandle, false);
  EXPECT_EQ(ReadAll(input, 0, 65536), data);
  EXPECT_EQ(ReadAll(input, 0, 4096), data);
  EXPECT_EQ(ReadAll(input, KeptInput::kMemoryBytes - 5, 10),
            data.substr(KeptInput::kMemoryBytes - 5));
  EXPECT_EQ(source.given, data.size());
}

TEST(KeptInput, AFailureOfTheSourceComesBackWhereItHappened) {
  const std::string data = Pattern(5000);
  StreamFiles source(data);
  source.fail_at = 2500;
  KeptInput input(source, StreamFiles::kHandle, false);
  for (int pass = 0; pass < 2; ++pass) {
    int code = kDosOk;
    EXPECT_TRUE(ReadAll(input, 0, 700, &code) == data.substr(0, 2500)) << pass;
    EXPECT_EQ(code, kDosDiskReadError) << pass;
  }
}

// TMPDIR set to `dir` while it lives, then put back as it was.
class TemporaryFolderSetTo {
 public:
  explicit TemporaryFolderSetTo(const std::string& dir) {
    if (const char* old = std::getenv("TMPDIR")) old_ = old;
    had_ = std::getenv("TMPDIR") != nullptr;
    ::setenv("TMPDIR", dir.c_str(), 1);
  }
  ~TemporaryFolderSetTo() {
    if (had_) {
      ::setenv("TMPDIR", old_.c_str(), 1);
    } else {
      ::unsetenv("TMPDIR");
    }
  }

 private:
  std::string old_;
  bool had_ = false;
};

// How many of this process's open files lie in `dir`, as /proc names them
// (a file without a name is "DIR/#INODE (deleted)", one unlinked
// "DIR/NAME (deleted)").
int OpenFilesIn(const std::string& dir) {
  int found = 0;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    std::error_code error;
    const std::string target = std::filesystem::read_symlink(entry.path(), error).string();
    if (!error && target.starts_with(dir + "/")) ++found;
  }
  return found;
}

TEST(KeptInput, KeepsWhatMemoryDoesNotHoldUnderTmpdirWithoutAName) {
  suite_test::TempFolder tmp;
  const TemporaryFolderSetTo tmpdir(tmp.Path());
  const std::string data = Pattern(KeptInput::kMemoryBytes + 5000);
  StreamFiles source(data);
  {
    KeptInput input(source, StreamFiles::kHandle, false);
    EXPECT_EQ(ReadAll(input, 0, 65536), data);
    EXPECT_EQ(OpenFilesIn(tmp.Path()), 1);
    EXPECT_EQ(tmp.Names(), std::vector<std::string>{});  // nothing anyone else can open
  }
  EXPECT_EQ(OpenFilesIn(tmp.Path()), 0);
}

TEST(KeptInput, ATemporaryFolderThatCannotTakeTheBytesIsADiskWriteError) {
  suite_test::TempFolder tmp;
  const TemporaryFolderSetTo tmpdir(tmp / "missing");
  const std::string data = Pattern(KeptInput::kMemoryBytes + 5000);
  StreamFiles source(data);
  KeptInput input(source, StreamFiles::kHandle, false);
  int code = kDosOk;
  EXPECT_EQ(ReadAll(input, 0, 65536, &code), data.substr(0, KeptInput::kMemoryBytes));
  EXPECT_EQ(code, kDosDiskWriteError);
}

class KeptFileSystemTest : public ::testing::Test {
 protected:
  // What a handle of `files` reads to its end.
  static std::string ReadHandle(FileSystem& files, int handle, int size = 4096) {
    std::string all, buffer(static_cast<std::size_t>(size), '\0');
    for (int count = 1; count > 0;) {
      if (files.Read(handle, reinterpret_cast<uint8_t*>(buffer.data()), size, count) != kDosOk)
        break;
      all.append(buffer, 0, static_cast<std::size_t>(count));
    }
    return all;
  }
  suite_test::TempFolder dir_;
};

TEST_F(KeptFileSystemTest, StandardInputIsReadOnceForTheWholeRun) {
  const std::string data = Pattern(3000);
  StreamFiles source(data);
  KeptFileSystem files(source, StreamFiles::kHandle);
  int first = -1, second = -1;
  ASSERT_EQ(files.OpenForReading("-", first), kDosOk);
  ASSERT_EQ(files.OpenForReading("-", second), kDosOk);
  EXPECT_NE(first, second);
  EXPECT_TRUE(ReadHandle(files, first, 100) == data);
  files.Release();  // only a document's copy goes
  EXPECT_TRUE(ReadHandle(files, second) == data);
  files.Close(first);
  EXPECT_EQ(files.Read(first, nullptr, 0, first), kDosInvalidHandle);
  EXPECT_EQ(source.given, data.size());
  EXPECT_EQ(source.closes, 0);  // standard input stays open
}

TEST_F(KeptFileSystemTest, ADocumentIsOpenedOnceUntilReleased) {
  const std::string path = dir_.Write("doc.txt", "first words.");
  FaultyFileSystem real;
  KeptFileSystem files(real, -1);
  int handle = -1;
  ASSERT_EQ(files.OpenForReading(path, handle), kDosOk);
  EXPECT_EQ(ReadHandle(files, handle), "first words.");
  dir_.Write("doc.txt", "other words.");
  ASSERT_EQ(files.OpenForReading(path, handle), kDosOk);
  EXPECT_EQ(ReadHandle(files, handle), "first words.");  // the kept copy, not the file
  files.Release();
  EXPECT_EQ(files.Read(handle, nullptr, 0, handle), kDosInvalidHandle);
  ASSERT_EQ(files.OpenForReading(path, handle), kDosOk);
  EXPECT_EQ(ReadHandle(files, handle), "other words.");
  EXPECT_EQ(real.BytesRead(), 24);
  EXPECT_EQ(files.OpenForReading(dir_ / "none.txt", handle), kDosFileNotFound);
  EXPECT_EQ(files.OpenForReading(dir_.Path(), handle), kDosAccessDenied);
}

}  // namespace
}  // namespace stylar
