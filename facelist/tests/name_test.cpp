// The width table name: the length test, completion, and lower-case extensions.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "suite_test/temp_folder.h"
#include "table_name.h"

namespace facelist::testing {
namespace {

TEST(TableName, TestsAndCompletesTheOwnName) {
  struct Case {
    const char* typed;
    bool too_long;
    const char* path;
  };
  const Case cases[] = {
      {"fonts", false, "fonts.WID"},
      {"Fonts", false, "Fonts.WID"},
      {"fonts.xyz", false, "fonts.xyz"},
      {"fonts.", false, "fonts."},
      {"c:\\ventura\\fonts", false, "c:\\ventura\\fonts.WID"},
      {"c:\\abcdefgh\\x", false, "c:\\abcdefgh\\x.WID"},
      {"abcdefgh", false, "abcdefgh.WID"},
      {"abcdefghi", true, "abcdefghi"},
      {"abcdefghi.wid", true, "abcdefghi.wid"},
      {"c:\\ventura\\abcdefghi", true, "c:\\ventura\\abcdefghi"},
      // Directories above the file are never tested, and their dots are no extension.
      {"a-long-directory/fonts", false, "a-long-directory/fonts.WID"},
      {"../fonts", false, "../fonts.WID"},
      {"dir.d/fonts", false, "dir.d/fonts.WID"},
      {"c:fonts", false, "c:fonts.WID"},
      {"", false, ".WID"},
      // Characters, not bytes: a UTF-8 letter counts once, a stray byte once.
      {"\xc3\x9c"
       "berschr",
       false,
       "\xc3\x9c"
       "berschr.WID"},
      {"\xc3\x9c"
       "berschri",
       true,
       "\xc3\x9c"
       "berschri"},
      {"\xe2\x82\xac"
       "1234567.wid",
       false,
       "\xe2\x82\xac"
       "1234567.wid"},
      {"\xdc"
       "berschri",
       true,
       "\xdc"
       "berschri"},
  };
  for (const Case& c : cases) {
    TableName name = CompleteTableName(c.typed);
    EXPECT_EQ(name.too_long, c.too_long) << c.typed;
    EXPECT_EQ(name.path, c.path) << c.typed;
  }
}

class FindInAnyCase : public ::testing::Test {
 protected:
  suite_test::TempFolder folder_{suite_test::TempFolder::Mode::kEnter};
  PosixFileSystem files_;
};

TEST_F(FindInAnyCase, FindsTheExtensionInAnyLetterCase) {
  folder_.Write("fonts.wid", "x");
  folder_.Write("FONTS.Wid", "x");
  ASSERT_EQ(mkdir("sub", 0755), 0);
  folder_.Write("sub/ps.wId", "x");
  ASSERT_EQ(mkdir("dir.wid", 0755), 0);
  struct Case {
    const char* completed;
    const char* found;
  };
  const Case cases[] = {
      {"fonts.WID", "fonts.wid"},  // the stem keeps its case
      {"FONTS.WID", "FONTS.Wid"},
      {"sub/ps.WID", "sub/ps.wId"},
      {"Fonts.WID", ""},
      {"dir.WID", ""},  // a directory is no table
      {"missing/x.WID", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FindCompletedInAnyCase(files_, c.completed), c.found) << c.completed;
}

}  // namespace
}  // namespace facelist::testing
