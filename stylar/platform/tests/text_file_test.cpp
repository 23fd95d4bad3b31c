/*
 * Checks reading a text file the DOS way: Assign binds a path, Reset opens it from its start, and
 * bytes are then read singly or taken in place. Failures land in the IoResult that the test shares
 * with the file; Take returns the code and clears it, so a second Take shows whether anything more
 * was reported. Most data comes from real files in a temporary folder, while FaultyFileSystem
 * supplies read errors partway through.
 */
#include "platform/text_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "platform/dos_codes.h"
#include "suite_test/temp_folder.h"
#include "support/fakes.h"

namespace stylar {
namespace {

// Reads until AtEnd, as the viewer does, collecting the bytes.
std::string ReadAll(TextFile& file) {
  std::string bytes;
  while (!file.AtEnd()) bytes.push_back(static_cast<char>(file.ReadChar()));
  return bytes;
}

TEST(TextFile, ReadsBytesThenCtrlZWithoutAdvancing) {
  suite_test::TempFolder dir;
  IoResult io;
  TextFile file(io, PosixFileSystem());
  file.Assign(dir.Write("a.txt", "Hi.\r\n"));
  ASSERT_TRUE(file.Reset());
  EXPECT_EQ(ReadAll(file), "Hi.\r\n");
  EXPECT_EQ(file.ReadChar(), kCtrlZ);
  EXPECT_EQ(file.ReadChar(), kCtrlZ);
  EXPECT_TRUE(file.AtEnd());
  EXPECT_EQ(io.Take(), kDosOk);
}

TEST(TextFile, CtrlZInTheFileEndsItForAtEndButReadsAsItIs) {
  suite_test::TempFolder dir;
  IoResult io;
  TextFile file(io, PosixFileSystem());
  // The literal is split because c and d are hex digits and would otherwise extend the \x1A
  // escape.
  file.Assign(dir.Write("z.txt",
                        std::string("ab\x1A"
                                    "cd",
                                    5)));
  ASSERT_TRUE(file.Reset());
  EXPECT_EQ(ReadAll(file), "ab");
  // AtEnd only looks at the 26; ReadChar consumes it, after which the bytes behind it can be read.
  EXPECT_EQ(file.ReadChar(), kCtrlZ);
  EXPECT_FALSE(file.AtEnd());
  EXPECT_EQ(file.ReadChar(), 'c');
}

TEST(TextFile, ResetStartsAgainFromTheFirstByte) {
  suite_test::TempFolder dir;
  IoResult io;
  TextFile file(io, PosixFileSystem());
  std::string big(10000, 'x');
  // Only the first byte differs, so reading 'A' again proves that Reset went back to the start and
  // did not go on from byte 5000.
  big[0] = 'A';
  file.Assign(dir.Write("big.txt", big));
  ASSERT_TRUE(file.Reset());
  for (int i = 0; i < 5000; ++i) file.ReadChar();
  ASSERT_TRUE(file.Reset());
  EXPECT_EQ(file.ReadChar(), 'A');
  EXPECT_EQ(ReadAll(file).size(), 9999u);
}

TEST(TextFile, AnEmptyFileIsAtItsEnd) {
  suite_test::TempFolder dir;
  IoResult io;
  TextFile file(io, PosixFileSystem());
  file.Assign(dir.Write("empty", ""));
  ASSERT_TRUE(file.Reset());
  EXPECT_TRUE(file.AtEnd());
  EXPECT_EQ(file.ReadChar(), kCtrlZ);
  EXPECT_EQ(io.Take(), kDosOk);
}

TEST(TextFile, FailuresLeaveTheirDosCode) {
  suite_test::TempFolder dir;
  dir.Write("sub/real.txt", "x");
  ::mkfifo((dir / "pipe").c_str(), 0600);
  // A folder and a pipe both count as access denied. Opening a pipe that has no writer can block,
  // so the refusal must come without waiting for one.
  struct Case {
    std::string path;
    int code;
  } cases[] = {
      {dir / "missing.txt", kDosFileNotFound},
      {dir / "nodir/missing.txt", kDosPathNotFound},
      {dir / "sub/real.txt/x", kDosPathNotFound},
      {dir / "sub", kDosAccessDenied},
      {dir / "pipe", kDosAccessDenied},
  };
  for (const Case& c : cases) {
    IoResult io;
    TextFile file(io, PosixFileSystem());
    file.Assign(c.path);
    EXPECT_FALSE(file.Reset()) << c.path;
    EXPECT_EQ(io.Take(), c.code) << c.path;
    EXPECT_EQ(io.Take(), kDosOk) << "read once and cleared";
    // A loop that reads until AtEnd therefore stops at once after a failed Reset.
    EXPECT_TRUE(file.AtEnd());
  }
}

TEST(TextFile, UseWithoutAssignOrOpenGivesTheDosCodes) {
  IoResult io;
  TextFile file(io, PosixFileSystem());
  EXPECT_FALSE(file.Reset());
  EXPECT_EQ(io.Take(), kDosFileNotAssigned);
  EXPECT_EQ(file.ReadChar(), kCtrlZ);
  // Each code is taken before the next call, since a failure left unread would hide the following
  // one.
  EXPECT_EQ(io.Take(), kDosFileNotOpen);
  file.Close();
  EXPECT_EQ(io.Take(), kDosFileNotOpen);
}

TEST(TextFile, ADeletedFileStillReadsButCannotBeReopened) {
  suite_test::TempFolder dir;
  IoResult io;
  TextFile file(io, PosixFileSystem());
  std::string path = dir.Write("gone.txt", "abc");
  file.Assign(path);
  ASSERT_TRUE(file.Reset());
  // POSIX keeps the data of an open file after its name is removed, but Reset closes the old
  // handle before opening the path again, so the file ends up closed.
  std::remove(path.c_str());
  EXPECT_FALSE(file.Reset());
  EXPECT_EQ(io.Take(), kDosFileNotFound);
  EXPECT_FALSE(file.IsOpen());
}

TEST(TextFile, AReadErrorInTheMiddleLeavesItsCodeOnceAndEndsTheFile) {
  suite_test::TempFolder dir;
  IoResult io;
  FaultyFileSystem files;
  files.read_fails_after = 5000;
  TextFile file(io, files);
  file.Assign(dir.Write("long.txt", std::string(9000, 'x')));
  ASSERT_TRUE(file.Reset());
  // All 5000 bytes before the fault are delivered first; the error shows only when more are
  // needed.
  EXPECT_EQ(ReadAll(file).size(), 5000u);
  EXPECT_EQ(io.Take(), kDosDiskReadError);
  EXPECT_EQ(file.ReadChar(), kCtrlZ);
  EXPECT_TRUE(file.AtEnd());
  EXPECT_EQ(io.Take(), kDosOk) << "reported once";
  // Reopened, it reads again until the fault strikes again.
  ASSERT_TRUE(file.Reset());
  // The first read already fails here. Reset has cleared the failed state, so the error is
  // reported anew.
  EXPECT_EQ(file.ReadChar(), kCtrlZ);
  EXPECT_EQ(io.Take(), kDosDiskReadError);
}

// A reader may take the characters ready in place, between reads of one
// character: together they read the file as it is.
TEST(TextFile, ReadyCharactersAreTheNextOnes) {
  suite_test::TempFolder dir;
  IoResult io;
  TextFile file(io, PosixFileSystem());
  std::string bytes(300000, ' ');
  // The bytes run from 27 to 127: none is 26, which would stop AtEnd early, and all are ASCII,
  // which reads the same as UTF-8.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(27 + i % 101);
  file.Assign(dir.Write("ready.txt", bytes));
  ASSERT_TRUE(file.Reset());
  EXPECT_TRUE(file.Ready().empty()) << "nothing is ready before the first read";
  std::string read;
  // The step varies within 1 to 1000 (1, 4, 13, 40, 121, 364, 93 and so on), so the switches
  // between both ways of reading fall at changing places in a block.
  for (std::size_t take = 1; !file.AtEnd(); take = take * 3 % 1000 + 1) {
    read.push_back(static_cast<char>(file.ReadChar()));
    const std::span<const uint8_t> ready = file.Ready();
    // A block may have fewer bytes left than `take`. The count copied and the count skipped must
    // be equal, or bytes would be lost or read twice.
    read.append(ready.begin(), ready.begin() + std::min(take, ready.size()));
    file.Skip(std::min(take, ready.size()));
  }
  // A plain comparison keeps a failure from printing 300000 bytes.
  EXPECT_TRUE(read == bytes) << read.size() << " of " << bytes.size();
  // Reset and Close leave nothing ready from before.
  ASSERT_TRUE(file.Reset());
  EXPECT_TRUE(file.Ready().empty());
  EXPECT_EQ(file.ReadChar(), 27);
  EXPECT_FALSE(file.Ready().empty());
  file.Close();
  EXPECT_TRUE(file.Ready().empty());
  EXPECT_EQ(io.Take(), kDosOk);
}

// The file reads as the PC would have read the same text: a UTF-8 document
// as code page 437 characters, Ctrl-Z still ending it for AtEnd.
TEST(TextFile, AUtf8DocumentReadsAsCodePage437) {
  suite_test::TempFolder dir;
  IoResult io;
  TextFile file(io, PosixFileSystem());
  // The curly apostrophe becomes ', the long dash becomes two hyphens and the accented e becomes
  // 0x82. The two 26 bytes and the x behind them stay readable.
  file.Assign(dir.Write("utf8.txt", "Don\xE2\x80\x99t \xE2\x80\x94 caf\xC3\xA9\x1A\x1Ax"));
  ASSERT_TRUE(file.Reset());
  EXPECT_EQ(ReadAll(file), "Don't -- caf\x82");
  EXPECT_EQ(file.ReadChar(), kCtrlZ);
  EXPECT_EQ(file.ReadChar(), kCtrlZ);
  EXPECT_EQ(file.ReadChar(), 'x');
  EXPECT_EQ(io.Take(), kDosOk);
}

TEST(TextFile, AReadErrorMetWhileLookingAheadComesAfterTheCharactersBeforeIt) {
  suite_test::TempFolder dir;
  IoResult io;
  FaultyFileSystem files;
  files.read_fails_after = 5000;
  TextFile file(io, files);
  file.Assign(dir.Write("long.txt", "\xE2\x80\x99" + std::string(9000, 'x')));
  ASSERT_TRUE(file.Reset());
  // An error met while reading ahead must not show up at Reset, before the good characters are
  // read.
  EXPECT_EQ(io.Take(), kDosOk);
  // The three-byte apostrophe becomes one character, so the 5000 bytes before the fault give 1 +
  // 4997 characters.
  EXPECT_EQ(ReadAll(file), "'" + std::string(4997, 'x'));
  EXPECT_EQ(io.Take(), kDosDiskReadError);
  EXPECT_TRUE(file.AtEnd());
  EXPECT_EQ(io.Take(), kDosOk) << "reported once";
}

TEST(IoResult, KeepsTheFirstUnreadFailure) {
  IoResult io;
  io.Set(kDosOk);
  EXPECT_EQ(io.Peek(), kDosOk);
  io.Set(kDosPathNotFound);
  // Ignored while the first failure is unread, so the original cause is what Take returns.
  io.Set(kDosFileNotFound);
  EXPECT_EQ(io.Take(), kDosPathNotFound);
  EXPECT_EQ(io.Take(), kDosOk);
}

}  // namespace
}  // namespace stylar
