/*
 * Checks the splitting of paths against a table of expected parts, and the drive prefix with
 * separate calls.
 */
#include "text/path_parts.h"

#include <gtest/gtest.h>

namespace stylar {
namespace {

TEST(SplitPathTest, Parts) {
  struct Case {
    const char* path;
    const char* dir;
    const char* name;
    const char* ext;
  } cases[] = {
      {"/home/ann/report.txt", "/home/ann/", "report", ".txt"},
      {"/home/ann/", "/home/ann/", "", ""},
      {"../fonts", "../", "fonts", ""},
      {"/a.b/README", "/a.b/", "README", ""},
      {"archive.tar.gz", "", "archive.tar", ".gz"},
      {"C:\\DOCS\\A.TXT", "C:\\DOCS\\", "A", ".TXT"},
      {"C:", "C:", "", ""},
      {"/x/..", "/x/", "..", ""},
      {"", "", "", ""},
  };
  // The rows include a dot in a directory's name, which gives no extension, and a file with two
  // dots, of which only the last one counts. The path is printed on failure to tell which row it
  // was.
  for (const Case& c : cases) {
    Text dir, name, ext;
    SplitPath(c.path, dir, name, ext);
    EXPECT_EQ(dir, c.dir) << c.path;
    EXPECT_EQ(name, c.name) << c.path;
    EXPECT_EQ(ext, c.ext) << c.path;
  }
}

TEST(SplitPathTest, DrivePart) {
  EXPECT_EQ(DrivePart("c:"), "c:");
  EXPECT_EQ(DrivePart("D:\\work"), "D:");
  EXPECT_EQ(DrivePart("/home/"), "");
  // A colon in second place is not enough: a letter must come before it.
  EXPECT_EQ(DrivePart("1:"), "");
  EXPECT_EQ(DrivePart("c"), "");
}

}  // namespace
}  // namespace stylar
