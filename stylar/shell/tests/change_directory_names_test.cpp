// The directory dialog on names in UTF-8 and on names that are not.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "change_directory_fixture.h"
#include "platform/drawn_name.h"
#include "shell/change_directory.h"
#include "shell/screens.h"
#include "support/working_directory.h"

namespace stylar {
namespace {

// A character typed in UTF-8 shows as its code page 437 character (FEh
// where it has none) and stands for its own bytes.
TEST_F(ChangeDirectoryTest, CharactersTypedInUtf8ReachTheirDirectory) {
  struct Case {
    std::string name;
    std::vector<std::string> typed;  // one character each
    std::string shown;
  } cases[] = {
      {"r\xC3\xA9sum\xC3\xA9", {"r", "\xC3\xA9", "s", "u", "m", "\xC3\xA9"}, "r\x82sum\x82"},
      {"\xE6\x97\xA5\xE6\x9C\xAC", {"\xE6\x97\xA5", "\xE6\x9C\xAC"}, "\xFE\xFE"},
      {"l\xE2\x80\x99\xC3\xA9t\xC3\xA9",
       {"l", "\xE2\x80\x99", "\xC3\xA9", "t", "\xC3\xA9"},
       "l\xFE\x82t\x82"},
  };
  for (const Case& c : cases) {
    const std::string target = dir_.MakeDir(c.name);
    const std::string typed_before = dir_.Path() + "/";
    pc_.Extended(kScanCtrlEnd).Keys(typed_before);
    for (const std::string& character : c.typed) pc_.Typed(character);
    pc_.Check([&] {
         const std::string field = typed_before + c.shown;
         EXPECT_EQ(pc_.TextAt(14, 11, static_cast<int>(field.size()) + 1), field + kShade)
             << c.name;
         EXPECT_EQ(pc_.Tones(), 0) << c.name;
       })
        .Key(kKeyEnter);
    ChangeDirectory(shell_);
    EXPECT_EQ(WorkingDirectory(), target);
    EXPECT_EQ(shell_.CurrentDir, target + "/");
    EXPECT_EQ(Status(), StatusOf(typed_before + DrawnName(c.name) + "/*.*"));
    ASSERT_EQ(chdir(dir_.Path().c_str()), 0);
    RefreshDir(shell_);
  }
}

// The field shows the path with each name decoded by itself; an edit
// changes to the bytes every character stands for, so no name is lost,
// whether it is UTF-8 or not.
TEST_F(ChangeDirectoryTest, AnEditedPathKeepsTheBytesOfEveryNameItShows) {
  struct Case {
    const char* what;
    std::string name;
    std::string shown;
  } cases[] = {
      {"not UTF-8 (Latin-1)", "caf\xE9", "caf\xE9"},
      {"UTF-8 without code page 437", "\xE6\x97\xA5\xE6\x9C\xAC", "\xFE\xFE"},
      {"a zero-width character",
       "a\xE2\x80\x8B"
       "b",
       "ab"},
      {"a dash drawn as two", "x\xE2\x80\x94y", "x--y"},
      {"a byte order mark first", "\xEF\xBB\xBFz\xC3\xA9", "z\x82"},
  };
  for (const Case& c : cases) {
    const std::string inside = dir_.MakeDir(c.name);
    const std::string sub = dir_.MakeDir(c.name + "/sub");
    ASSERT_EQ(chdir(inside.c_str()), 0);
    RefreshDir(shell_);
    pc_.Check([&] {
         const std::string field = dir_.Path() + "/" + c.shown + "/";
         EXPECT_EQ(pc_.TextAt(14, 11, static_cast<int>(field.size()) + 1), field + kShade)
             << c.what;
       })
        .Keys("sub")
        .Key(kKeyEnter);
    ChangeDirectory(shell_);
    EXPECT_EQ(WorkingDirectory(), sub) << c.what;
    EXPECT_EQ(pc_.Bells(), 0) << c.what;
    // Left as shown, the field keeps the directory in force.
    pc_.Extended(kScanHome).Extended(kScanEnd).Key(kKeyEnter);
    ChangeDirectory(shell_);
    EXPECT_EQ(WorkingDirectory(), sub) << c.what;
    ASSERT_EQ(chdir(dir_.Path().c_str()), 0);
    RefreshDir(shell_);
  }
}

// The field's 60 cells hold characters: a path longer than that in bytes
// but not in characters is shown whole, and can be edited.
TEST_F(ChangeDirectoryTest, AUtf8PathIsCutByCharacters) {
  std::string name;
  for (int i = 0; i < 25; ++i) name += "\xC3\xA9";
  const std::string inside = dir_.MakeDir(name);
  const std::string sub = dir_.MakeDir(name + "/sub");
  ASSERT_EQ(chdir(inside.c_str()), 0);
  RefreshDir(shell_);
  ASSERT_GT(shell_.CurrentDir.size(), 60u);
  const std::string field = dir_.Path() + "/" + std::string(25, '\x82') + "/";
  ASSERT_LT(field.size(), 60u);
  pc_.Check(
         [&] { EXPECT_EQ(pc_.TextAt(14, 11, static_cast<int>(field.size()) + 1), field + kShade); })
      .Keys("sub")
      .Key(kKeyEnter);
  ChangeDirectory(shell_);
  EXPECT_EQ(WorkingDirectory(), sub);
}

}  // namespace
}  // namespace stylar
