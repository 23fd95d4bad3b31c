/*
 * Checks the DOS view of the file system: wildcard searches, directory changes, and the DOS error
 * codes made from errno. Most tests build their files in a TempDir and work on real paths, and
 * FindAll runs a whole First and Next search for those that compare names. Code 0 is success, 18
 * means that no more files match, and 3 that the directory cannot be used. The current directory
 * belongs to the whole process, so a test that changes it saves it first and goes back at the end.
 */
#include "platform/dos_files.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "temp_dir.h"

namespace stylar {
namespace {

std::vector<std::string> FindAll(const std::string& pattern, uint8_t mask, int* first_code) {
  std::vector<std::string> names;
  FileSearch search;
  FoundFile found;
  int code = search.First(pattern, mask, found);
  if (first_code) *first_code = code;
  while (code == 0) {
    names.push_back(found.name);
    code = search.Next(found);
  }
  // A search has to end with 18, also when First already found nothing.
  EXPECT_EQ(code, 18);
  std::sort(names.begin(), names.end());
  return names;
}

// Links are judged by what they lead to: link.txt is listed because notes.txt is a plain file,
// while the dangling link, the loop and the link to a directory are left out, as is the fifo.
TEST(FileSearch, FindsOrdinaryFilesOnly) {
  TempDir dir;
  dir.Write("README", "r");
  dir.Write("notes.txt", "n");
  dir.Write("a long name with spaces.text", "l");
  dir.Write(".hidden", "h");
  dir.Write("sub/inner.txt", "i");
  ::mkfifo((dir / "fifo").c_str(), 0600);
  std::filesystem::create_symlink(dir / "notes.txt", dir / "link.txt");
  std::filesystem::create_symlink(dir / "nowhere", dir / "dangling");
  std::filesystem::create_symlink(dir / "loop", dir / "loop");
  std::filesystem::create_directory_symlink(dir / "sub", dir / "sublink");
  int code = -1;
  EXPECT_EQ(FindAll(dir / "*.*", kAttrReadOnly | kAttrArchive, &code),
            (std::vector<std::string>{
                "README", "a long name with spaces.text", "link.txt", "notes.txt"}));
  EXPECT_EQ(code, 0);
}

// The name inner.txt stays out because a search does not go down into directories.
TEST(FileSearch, MaskBitsAddHiddenFilesAndDirectories) {
  TempDir dir;
  dir.Write(".hidden", "h");
  dir.Write("sub/inner.txt", "i");
  EXPECT_EQ(FindAll(dir / "*.*", kAttrHidden | kAttrDirectory, nullptr),
            (std::vector<std::string>{".hidden", "sub"}));
}

TEST(FileSearch, ResultsForEmptyAndBadDirectories) {
  TempDir dir;
  dir.Write("file.txt", "x");
  std::filesystem::create_directory(dir / "empty");
  std::filesystem::create_directory(dir / "onlydirs");
  std::filesystem::create_directory(dir / "onlydirs/d");
  struct Case {
    std::string pattern;
    int code;
  } cases[] = {
      {dir / "empty/*.*", 18},
      {dir / "onlydirs/*.*", 18},
      {dir / "missing/*.*", 3},
      {dir / "file.txt/*.*", 3},
      {dir / "*.doc", 18},
  };
  for (const Case& c : cases) {
    FileSearch search;
    FoundFile found;
    EXPECT_EQ(search.First(c.pattern, 0x21, found), c.code) << c.pattern;
    // Next answers 18 even after a First that failed with 3.
    EXPECT_EQ(search.Next(found), 18) << c.pattern;
  }
}

TEST(FileSearch, APatternWithoutDirectorySearchesTheCurrentOne) {
  TempDir dir;
  dir.Write("here.txt", "x");
  std::string old;
  ASSERT_EQ(GetCurrentDir(old), 0);
  ASSERT_EQ(ChangeDir(dir.path()), 0);
  // EXPECT rather than ASSERT, so that a wrong list still reaches the ChangeDir that goes back.
  EXPECT_EQ(FindAll("*.*", 0x21, nullptr), (std::vector<std::string>{"here.txt"}));
  ASSERT_EQ(ChangeDir(old), 0);
}

// The pattern *.* also takes names with no dot or with several, unlike a literal reading of it.
TEST(MatchesPattern, DosWildcardsIgnoringCase) {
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

// EIO is 100 on a read and 101 otherwise; an errno without a code of its own, such as EXDEV,
// becomes 31.
TEST(DosCodes, FromErrno) {
  struct Case {
    int err;
    bool reading;
    int code;
  } cases[] = {
      {ENOENT, true, 2},    {ENOTDIR, true, 3},   {ENAMETOOLONG, true, 3}, {ELOOP, true, 3},
      {EMFILE, true, 4},    {ENFILE, true, 4},    {EACCES, true, 5},       {EPERM, true, 5},
      {EISDIR, true, 5},    {ETXTBSY, true, 5},   {ENOMEM, true, 8},       {EROFS, true, 150},
      {ENOSPC, false, 101}, {EDQUOT, false, 101}, {EFBIG, false, 101},     {EIO, true, 100},
      {EIO, false, 101},    {EXDEV, true, 31},    {0, true, 31},
  };
  for (const Case& c : cases) EXPECT_EQ(DosCodeFromErrno(c.err, c.reading), c.code) << c.err;
}

// ENOENT does not tell whether the file or its directory is missing, so the path decides: the
// directory exists for x.txt, which gives 2, but not for no/x.txt, which gives 3. EACCES stays 5
// even there.
TEST(DosCodes, NotFoundIsAPathErrorWhenTheDirectoryIsMissing) {
  TempDir dir;
  EXPECT_EQ(DosCodeForOpen(ENOENT, dir / "x.txt"), 2);
  EXPECT_EQ(DosCodeForOpen(ENOENT, dir / "no/x.txt"), 3);
  EXPECT_EQ(DosCodeForOpen(EACCES, dir / "no/x.txt"), 5);
}

TEST(Directories, ChangeAndReadBack) {
  TempDir dir;
  dir.Write("sub/f.txt", "x");
  std::string old;
  ASSERT_EQ(GetCurrentDir(old), 0);
  // The case for sub must stay last: each round starts again from old, and the check after the
  // loop reads the directory that the last round left.
  struct Case {
    std::string path;
    int code;
  } cases[] = {
      {dir / "missing", 3},
      {dir / "sub/f.txt", 3},
      {"", 0},
      {dir / "sub", 0},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(ChangeDir(old), 0);
    EXPECT_EQ(ChangeDir(c.path), c.code) << c.path;
  }
  std::string now;
  ASSERT_EQ(GetCurrentDir(now), 0);
  // The temporary path may itself contain links, so it is resolved before the comparison.
  EXPECT_EQ(std::filesystem::path(now), std::filesystem::canonical(dir / "sub"));
  ASSERT_EQ(ChangeDir(old), 0);
  EXPECT_EQ(SelectDrive('C'), 15);
  EXPECT_EQ(SelectDrive('a'), 15);
}

}  // namespace
}  // namespace stylar
