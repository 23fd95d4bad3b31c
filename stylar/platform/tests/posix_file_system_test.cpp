/*
 * Runs the POSIX file system through its DOS-style interface on real temporary folders, covering
 * wildcard searches, error codes and the current directory. A search starts with FindFirst and
 * goes on with FindNext on the same record until a code other than kDosOk ends it; two helpers
 * wrap that loop. The current directory belongs to the whole process, so the tests that change it
 * save it first and restore it before they end.
 */
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "platform/dos_code_from_errno.h"
#include "platform/dos_codes.h"
#include "platform/file_system.h"
#include "suite_test/temp_folder.h"

namespace stylar {
namespace {

FileSystem& files = PosixFileSystem();

// The names a search returns, in the order it returns them.
std::vector<std::string> FindInOrder(const std::string& pattern, uint8_t mask, int* first_code) {
  std::vector<std::string> names;
  SearchRecord record;
  int code = files.FindFirst(pattern, mask, record);
  // Handed out here because the loop below overwrites `code`; callers that don't need it pass
  // null.
  if (first_code) *first_code = code;
  while (code == kDosOk) {
    names.push_back(record.name);
    code = files.FindNext(record);
  }
  // True after a full search and after one without a match. A bad path would fail here, so the
  // tests for bad paths call FindFirst themselves.
  EXPECT_EQ(code, kDosNoMoreFiles);
  return names;
}

std::vector<std::string> FindAll(const std::string& pattern, uint8_t mask, int* first_code) {
  std::vector<std::string> names = FindInOrder(pattern, mask, first_code);
  std::sort(names.begin(), names.end());
  return names;
}

TEST(FileSearch, FindsOrdinaryFilesOnly) {
  suite_test::TempFolder dir;
  dir.Write("README", "r");
  dir.Write("notes.txt", "n");
  dir.Write("a long name with spaces.text", "l");
  dir.Write(".hidden", "h");
  dir.Write("sub/inner.txt", "i");
  ::mkfifo((dir / "fifo").c_str(), 0600);
  // Links are judged by what they lead to: link.txt counts as an ordinary file, while the dangling
  // link, the link to itself and the link to a directory are left out of the result.
  std::filesystem::create_symlink(dir / "notes.txt", dir / "link.txt");
  std::filesystem::create_symlink(dir / "nowhere", dir / "dangling");
  std::filesystem::create_symlink(dir / "loop", dir / "loop");
  std::filesystem::create_directory_symlink(dir / "sub", dir / "sublink");
  int code = -1;
  // With neither the hidden nor the directory bit set, .hidden and sub are left out. README is
  // found although "*.*" has a dot and the name has none.
  EXPECT_EQ(FindAll(dir / "*.*", kAttrReadOnly | kAttrArchive, &code),
            (std::vector<std::string>{
                "README", "a long name with spaces.text", "link.txt", "notes.txt"}));
  EXPECT_EQ(code, kDosOk);
}

TEST(FileSearch, ReturnsNamesInByteOrderWhateverOrderTheyWereMadeIn) {
  suite_test::TempFolder dir;
  std::vector<std::string> made;
  for (int i = 1; i <= 600; ++i) {
    // Zero padding makes byte order agree with number order, so file0002 comes before file0010.
    char name[16];
    std::snprintf(name, sizeof name, "file%04d", i);
    made.push_back(name);
  }
  // These names tell byte order from other orders: capitals sort before small letters, "AB" before
  // "AB.TXT", and \xE9 comes last only when bytes compare as unsigned.
  for (const char* odd : {"A.TXT", "AB.TXT", "AB", "a", "Z", "\xE9t\xE9", "file"})
    made.push_back(odd);
  // The fixed seed repeats the same shuffle on each run, so a failure can be reproduced.
  std::mt19937 random(17);
  std::shuffle(made.begin(), made.end(), random);
  for (const std::string& name : made) dir.Write(name, "x");
  ::mkfifo((dir / "file0000").c_str(), 0600);  // sorted in, then skipped
  std::vector<std::string> expected = made;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(expected.front(), "A.TXT");
  EXPECT_EQ(expected.back(), "\xE9t\xE9");
  EXPECT_EQ(FindInOrder(dir / "*.*", kAttrReadOnly | kAttrArchive, nullptr), expected);
  // The ? stands for exactly one character, so ten names match; file0101 already differs at its
  // second digit.
  EXPECT_EQ(FindInOrder(dir / "file00?1", kAttrReadOnly | kAttrArchive, nullptr),
            (std::vector<std::string>{"file0001",
                                      "file0011",
                                      "file0021",
                                      "file0031",
                                      "file0041",
                                      "file0051",
                                      "file0061",
                                      "file0071",
                                      "file0081",
                                      "file0091"}));
}

TEST(FileSearch, MaskBitsAddHiddenFilesAndDirectories) {
  suite_test::TempFolder dir;
  dir.Write(".hidden", "h");
  dir.Write("sub/inner.txt", "i");
  // The search does not descend, so inner.txt is missing from the result, and the entries "." and
  // ".." are not reported either.
  EXPECT_EQ(FindAll(dir / "*.*", kAttrHidden | kAttrDirectory, nullptr),
            (std::vector<std::string>{".hidden", "sub"}));
}

TEST(FileSearch, ResultsForEmptyAndBadDirectories) {
  suite_test::TempFolder dir;
  dir.Write("file.txt", "x");
  std::filesystem::create_directory(dir / "empty");
  std::filesystem::create_directory(dir / "onlydirs");
  std::filesystem::create_directory(dir / "onlydirs/d");
  // A folder that exists but holds no match gives "no more files"; a folder part that is missing,
  // or is really a file, gives "path not found".
  struct Case {
    std::string pattern;
    int code;
  } cases[] = {
      {dir / "empty/*.*", kDosNoMoreFiles},
      {dir / "onlydirs/*.*", kDosNoMoreFiles},
      {dir / "missing/*.*", kDosPathNotFound},
      {dir / "file.txt/*.*", kDosPathNotFound},
      {dir / "*.doc", kDosNoMoreFiles},
  };
  for (const Case& c : cases) {
    SearchRecord record;
    EXPECT_EQ(files.FindFirst(c.pattern, kAttrReadOnly | kAttrArchive, record), c.code)
        << c.pattern;
    // Even after a failed FindFirst the record must be usable, so that FindNext ends the search
    // instead of acting on leftover state.
    EXPECT_EQ(files.FindNext(record), kDosNoMoreFiles) << c.pattern;
  }
}

TEST(FileSearch, APatternWithoutDirectorySearchesTheCurrentOne) {
  suite_test::TempFolder dir;
  dir.Write("here.txt", "x");
  std::string old;
  ASSERT_EQ(files.GetCurrentDir(old), kDosOk);
  ASSERT_EQ(files.ChangeDir(dir.Path()), kDosOk);
  // EXPECT rather than ASSERT, so a mismatch does not return before the old directory is restored.
  EXPECT_EQ(FindAll("*.*", kAttrReadOnly | kAttrArchive, nullptr),
            (std::vector<std::string>{"here.txt"}));
  ASSERT_EQ(files.ChangeDir(old), kDosOk);
}

TEST(MatchesPattern, DosWildcardsIgnoringCase) {
  // "*.*" matches names with no dot or with several, but other patterns must fit the whole name:
  // "a*b*c" refuses "aXXbYY" because nothing is left to match the c.
  struct Case {
    const char* pattern;
    const char* name;
    bool match;
  } cases[] = {
      {"*.*", "README", true},
      {"*.*", "a.b.c", true},
      {"*", "x.txt", true},
      {"*.TXT", "notes.txt", true},
      {"*.txt", "notes.text", false},
      {"?.txt", "a.txt", true},
      {"?.txt", "ab.txt", false},
      {"a*b*c", "aXXbYYc", true},
      {"a*b*c", "aXXbYY", false},
      {"", "", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MatchesPattern(c.pattern, c.name), c.match) << c.pattern << " / " << c.name;
}

TEST(DosCodes, FromErrno) {
  // EIO is listed twice because its code depends on the direction: a read error when reading, a
  // write error otherwise. EXDEV and 0 have no closer DOS code here and give the general failure.
  struct Case {
    int err;
    bool reading;
    int code;
  } cases[] = {
      {ENOENT, true, kDosFileNotFound},       {ENOTDIR, true, kDosPathNotFound},
      {ENAMETOOLONG, true, kDosPathNotFound}, {ELOOP, true, kDosPathNotFound},
      {EMFILE, true, kDosTooManyOpenFiles},   {ENFILE, true, kDosTooManyOpenFiles},
      {EACCES, true, kDosAccessDenied},       {EPERM, true, kDosAccessDenied},
      {EISDIR, true, kDosAccessDenied},       {ETXTBSY, true, kDosAccessDenied},
      {ENOMEM, true, kDosOutOfMemory},        {EROFS, true, kDosWriteProtected},
      {ENOSPC, false, kDosDiskWriteError},    {EDQUOT, false, kDosDiskWriteError},
      {EFBIG, false, kDosDiskWriteError},     {EIO, true, kDosDiskReadError},
      {EIO, false, kDosDiskWriteError},       {EXDEV, true, kDosGeneralFailure},
      {0, true, kDosGeneralFailure},
  };
  for (const Case& c : cases) EXPECT_EQ(DosCodeFromErrno(c.err, c.reading), c.code) << c.err;
}

TEST(DosCodes, NotFoundIsAPathErrorWhenTheDirectoryIsMissing) {
  suite_test::TempFolder dir;
  // ENOENT does not tell whether the file or its folder is missing, so the path decides. EACCES
  // keeps its meaning even when the folder is missing.
  EXPECT_EQ(DosCodeForOpen(ENOENT, dir / "x.txt"), kDosFileNotFound);
  EXPECT_EQ(DosCodeForOpen(ENOENT, dir / "no/x.txt"), kDosPathNotFound);
  EXPECT_EQ(DosCodeForOpen(EACCES, dir / "no/x.txt"), kDosAccessDenied);
}

TEST(Directories, ChangeAndReadBack) {
  suite_test::TempFolder dir;
  dir.Write("sub/f.txt", "x");
  std::string old;
  ASSERT_EQ(files.GetCurrentDir(old), kDosOk);
  struct Case {
    std::string path;
    int code;
  } cases[] = {
      {dir / "missing", kDosPathNotFound},
      {dir / "sub/f.txt", kDosPathNotFound},
      {"", kDosOk},
      {dir / "sub", kDosOk},
  };
  // Each case starts from the old directory, so no result depends on the case before. The last
  // case must be the change to sub, since the check after the loop reads that directory back.
  for (const Case& c : cases) {
    ASSERT_EQ(files.ChangeDir(old), kDosOk);
    EXPECT_EQ(files.ChangeDir(c.path), c.code) << c.path;
  }
  std::string now;
  ASSERT_EQ(files.GetCurrentDir(now), kDosOk);
  // The temporary folder may itself be reached through a link, so the expected path is resolved
  // before comparing.
  EXPECT_EQ(std::filesystem::path(now), std::filesystem::canonical(dir / "sub"));
  ASSERT_EQ(files.ChangeDir(old), kDosOk);
  EXPECT_EQ(files.SelectDrive('C'), kDosInvalidDrive);
  EXPECT_EQ(files.SelectDrive('a'), kDosInvalidDrive);
}

}  // namespace
}  // namespace stylar
