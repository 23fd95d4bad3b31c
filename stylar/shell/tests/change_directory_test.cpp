/*
 * Runs the change-directory dialog against a scripted PC and checks what it draws, where it leaves
 * the process and what it records in the shell state. Keys and Check callbacks are queued before
 * ChangeDirectory is called; a callback runs when the program reaches that point of the script, so
 * it sees the dialog still open. Afterwards the tests compare two things that can differ:
 * WorkingDirectory(), the real directory, and shell_.CurrentDir, the name the shell keeps with a
 * trailing slash. SelectedPath and the status line tell whether the choice of file was reset.
 */
#include "shell/change_directory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "change_directory_fixture.h"
#include "shell/screens.h"
#include "support/working_directory.h"
#include "toolkit/toolkit.h"

namespace stylar {
namespace {

TEST_F(ChangeDirectoryTest, DialogShowsCurrentDirectoryWithVisibleCursor) {
  pc_.Check([&] {
       EXPECT_EQ(pc_.TextAt(11, 23, 36), "Enter directory path and press  \x11\xC4\xD9 ");
       EXPECT_EQ(pc_.CharAt(9, 7), 0xC9);
       EXPECT_EQ(pc_.CharAt(13, 9), 0xDA);
       std::string current = dir_.Path() + "/";
       EXPECT_EQ(pc_.TextAt(14, 11, static_cast<int>(current.size())), current);
       EXPECT_EQ(pc_.CharAt(14, 11 + static_cast<int>(current.size())), 0xB0);
       EXPECT_FALSE(pc_.CursorHidden());
       EXPECT_EQ(pc_.CursorShape(), pc_.NormalCursorShape());
       EXPECT_EQ(pc_.CursorCol(), 11 + static_cast<int>(current.size()));
     })
      .Key(kKeyEsc);
  std::string before = pc_.ScreenDump();
  ChangeDirectory(shell_);
  EXPECT_TRUE(pc_.CursorHidden());
  // Dump rows start 81 characters apart, so this offset is row 11, column 23: the cells of the
  // prompt hold their old text again.
  EXPECT_EQ(pc_.TextAt(11, 23, 36), before.substr(10 * 81 + 22, 36));
}

// Every cell of the box, the prompt and the entry box while the field is
// edited, and every cell back as it was once the dialog has gone (the status
// line apart).
TEST_F(ChangeDirectoryTest, DialogCellByCellAndRestored) {
  Screen& s = shell_.screen;
  // Gives neighbouring cells different characters and attributes, so that a block put back one
  // cell off would show. Cell (1,1) gets attribute 18 and 'C'; larger sums wrap at 256 in the
  // cast.
  for (int r = 1; r <= 25; ++r)
    for (int c = 1; c <= 80; ++c)
      FillArea(s,
               r,
               c,
               1,
               1,
               static_cast<uint8_t>(r * 13 + c * 5),
               static_cast<uint8_t>('A' + (r + c) % 26));
  std::string before = pc_.ScreenDump();
  std::vector<uint8_t> attrs;
  for (int r = 1; r <= 25; ++r)
    for (int c = 1; c <= 80; ++c) attrs.push_back(pc_.AttrAt(r, c));
  const Palette& p = s.palette;
  // Has to fit the 60 cells of the field: 60 - field.size() below is unsigned and would wrap for a
  // longer path.
  const std::string field = dir_.Path() + "/";
  pc_.Check([&] {
       for (int r = 9; r <= 17; ++r) {
         for (int c = 7; c <= 74; ++c) {
           // The order of the tests matters: the outer frame first, then the entry box's frame
           // (rows 13 and 15 whole, but just columns 9 and 72 of row 14), then the field. Columns
           // 10 and 71 of row 14 match none of these and fall through to the box's own colour.
           uint8_t want;
           if (r == 9 || r == 17 || c == 7 || c == 74)
             want = p.HelpFrame;  // double frame
           else if (r >= 13 && r <= 15 && (r != 14 || c == 9 || c == 72) && c >= 9 && c <= 72)
             want = p.HelpText;  // entry box frame
           else if (r == 14 && c >= 11 && c <= 70)
             want = 0x70;  // the field
           else
             want = p.HelpFrame;
           EXPECT_EQ(pc_.AttrAt(r, c), want) << r << "," << c;
           bool entry = r >= 13 && r <= 15 && c >= 9 && c <= 72;
           bool prompt = r == 11 && c >= 23 && c <= 58;
           // Blank are the cells outside both the prompt and the entry box, plus the one-cell gaps
           // on either side of the field.
           bool blank = (!entry && !prompt) || (r == 14 && (c == 10 || c == 71));
           if (r != 9 && r != 17 && c != 7 && c != 74 && blank) {
             EXPECT_EQ(pc_.CharAt(r, c), ' ') << r << "," << c;
           }
         }
       }
       EXPECT_EQ(pc_.TextAt(9, 7, 3), "\xC9\xCD\xCD");
       EXPECT_EQ(pc_.TextAt(17, 73, 2), "\xCD\xBC");
       EXPECT_EQ(pc_.TextAt(13, 9, 2), "\xDA\xC4");
       EXPECT_EQ(pc_.TextAt(14, 9, 1), "\xB3");
       EXPECT_EQ(pc_.TextAt(15, 71, 2), "\xC4\xD9");
       EXPECT_EQ(pc_.TextAt(14, 11, 60), field + std::string(60 - field.size(), kShade));
       // The shadow: two columns to the right, one row below.
       EXPECT_EQ(pc_.AttrAt(10, 75), 0x08);
       EXPECT_EQ(pc_.AttrAt(18, 76), 0x08);
       // The shadow starts one row below the top edge, so row 9, column 75 still has its old
       // attribute, at index 8 * 80 + 74.
       EXPECT_EQ(pc_.AttrAt(9, 75), attrs[8 * 80 + 74]);
     })
      .Key(kKeyEsc);
  ChangeDirectory(shell_);
  std::string after = pc_.ScreenDump();
  for (int r = 1; r <= 23; ++r) {
    // Two strides are in use: a dump row takes 81 characters, while attrs packs 80 values to a
    // row.
    EXPECT_EQ(after.substr((r - 1) * 81, 80), before.substr((r - 1) * 81, 80)) << "row " << r;
    for (int c = 1; c <= 80; ++c)
      EXPECT_EQ(pc_.AttrAt(r, c), attrs[(r - 1) * 80 + c - 1]) << r << "," << c;
  }
}

// Enter turns the names into the search pattern of the new directory, yet FileSelected stays true:
// the document chosen earlier is still the current one.
TEST_F(ChangeDirectoryTest, EnterOnOtherDirectoryResetsNamesButKeepsDocument) {
  std::string sub = dir_.MakeDir("sub dir");
  Type(sub, kKeyEnter);
  ChangeDirectory(shell_);
  EXPECT_EQ(WorkingDirectory(), sub);
  EXPECT_EQ(shell_.CurrentDir, sub + "/");
  EXPECT_EQ(shell_.SelectedPath, sub + "/*.*");
  EXPECT_EQ(shell_.SelectedName, "*.*");
  EXPECT_TRUE(shell_.FileSelected);
  EXPECT_EQ(Status(), StatusOf(sub + "/*.*"));
  EXPECT_EQ(pc_.Bells(), 0);
}

// After a refused entry the old directory is in force again, but the names are still reset to its
// "*.*" pattern. A drive letter gets its own message, with or without a path behind it.
TEST_F(ChangeDirectoryTest, ErrorsAfterEnterBringPreviousDirectoryBack) {
  std::string file = dir_.Write("plain.txt", "x");
  struct Case {
    std::string typed, message;
  } cases[] = {
      {dir_.Path() + "/missing", "Invalid Path!"},
      {file, "Invalid Path!"},
      {"c:", "Invalid Drive Number!"},
      {"C:/docs", "Invalid Drive Number!"},
  };
  for (const Case& c : cases) {
    Type(c.typed, kKeyEnter);
    // Runs while the message box waits for a key; the Esc then closes the box.
    pc_.Check([&] { EXPECT_TRUE(ScreenHas(c.message)) << c.typed; }).Key(kKeyEsc);
    ChangeDirectory(shell_);
    EXPECT_EQ(WorkingDirectory(), dir_.Path()) << c.typed;
    EXPECT_EQ(shell_.CurrentDir, dir_.Path() + "/") << c.typed;
    EXPECT_EQ(shell_.SelectedPath, dir_.Path() + "/*.*") << c.typed;
    EXPECT_EQ(pc_.Io().Peek(), kDosOk) << c.typed;
  }
}

// Leaving with Esc does not undo the edit: the process and CurrentDir move to sub. What Esc spares
// is the selection, so SelectedPath and the status line still name doc.txt.
TEST_F(ChangeDirectoryTest, EscKeepsValidEditInForceWithNamesUnchanged) {
  std::string sub = dir_.MakeDir("sub");
  ShowStatusLine(shell_);
  Type(sub, kKeyEsc);
  ChangeDirectory(shell_);
  EXPECT_EQ(WorkingDirectory(), sub);
  EXPECT_EQ(shell_.CurrentDir, sub + "/");
  EXPECT_EQ(shell_.SelectedPath, dir_.Path() + "/doc.txt");
  EXPECT_EQ(Status(), StatusOf(dir_.Path() + "/doc.txt"));
}

TEST_F(ChangeDirectoryTest, EscAfterRelativeEntryNamesTheDirectoryReached) {
  std::string sub = dir_.MakeDir("sub");
  Type("sub", kKeyEsc);
  ChangeDirectory(shell_);
  EXPECT_EQ(WorkingDirectory(), sub);
  EXPECT_EQ(shell_.CurrentDir, sub + "/");
}

// Here the two records part: the process stays where it was, while CurrentDir takes the refused
// text with a slash added.
TEST_F(ChangeDirectoryTest, EscOnInvalidEntryKeepsItForTheNextSearch) {
  Type("/no/such/place", kKeyEsc);
  pc_.Check([&] { EXPECT_TRUE(ScreenHas("Invalid Path!")); }).Key(kKeyEsc);
  ChangeDirectory(shell_);
  EXPECT_EQ(WorkingDirectory(), dir_.Path());
  EXPECT_EQ(shell_.CurrentDir, "/no/such/place/");
}

TEST_F(ChangeDirectoryTest, EmptyEntryChangesNothingAndShowsNoError) {
  Type("", kKeyEnter);
  ChangeDirectory(shell_);
  EXPECT_EQ(WorkingDirectory(), dir_.Path());
  EXPECT_EQ(shell_.CurrentDir, dir_.Path() + "/");
  EXPECT_EQ(pc_.Bells(), 0);
}

TEST_F(ChangeDirectoryTest, RelativeAndRootEntries) {
  std::string sub = dir_.MakeDir("sub");
  Type("sub/", kKeyEnter);
  ChangeDirectory(shell_);
  EXPECT_EQ(shell_.CurrentDir, sub + "/");
  Type("..", kKeyEnter);
  ChangeDirectory(shell_);
  EXPECT_EQ(shell_.CurrentDir, dir_.Path() + "/");
  Type("/", kKeyEnter);
  ChangeDirectory(shell_);
  EXPECT_EQ(WorkingDirectory(), "/");
  EXPECT_EQ(shell_.CurrentDir, "/");
  EXPECT_EQ(shell_.SelectedPath, "/*.*");
  EXPECT_EQ(pc_.Bells(), 0);
}

TEST_F(ChangeDirectoryTest, DirectoryWithoutPermission) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
  std::string locked = dir_.MakeDir("locked");
  ASSERT_EQ(chmod(locked.c_str(), 0), 0);
  Type(locked, kKeyEnter);
  pc_.Check([&] { EXPECT_TRUE(ScreenHas("Access denied to File ")); }).Key(kKeyEsc);
  ChangeDirectory(shell_);
  EXPECT_EQ(WorkingDirectory(), dir_.Path());
  // Gives the mode back, since a recursive removal has to be able to open the directory.
  chmod(locked.c_str(), 0755);
}

// The two new levels alone take 71 characters, more than the 60 the field can show. Enter or Esc
// without an edit must use the whole name and not the visible part.
TEST_F(ChangeDirectoryTest, DirectoryLongerThanFieldStaysWholeWhenLeftAsShown) {
  std::string deep = dir_.MakeDir(std::string(40, 'd'));
  deep = dir_.MakeDir(std::string(40, 'd') + "/" + std::string(30, 'e'));
  ASSERT_EQ(chdir(deep.c_str()), 0);
  RefreshDir(shell_);
  ASSERT_GT(shell_.CurrentDir.size(), 60u);
  pc_.Check([&] { EXPECT_EQ(pc_.TextAt(14, 11, 60), (deep + "/").substr(0, 60)); }).Key(kKeyEnter);
  ChangeDirectory(shell_);
  EXPECT_EQ(WorkingDirectory(), deep);
  EXPECT_EQ(shell_.CurrentDir, deep + "/");
  EXPECT_EQ(pc_.Bells(), 0);
  // The status line cuts the path too, at 58 characters.
  EXPECT_EQ(Status(), StatusOf((deep + "/*.*").substr(0, 58)));

  pc_.Key(kKeyEsc);
  ChangeDirectory(shell_);
  EXPECT_EQ(shell_.CurrentDir, deep + "/");

  // Edited, the shown text is what is used.
  pc_.Extended(kScanHome)
      .Keys("x")
      .Key(kKeyEnter)
      .Check([&] { EXPECT_TRUE(ScreenHas("Invalid Path!")); })
      .Key(kKeyEsc);
  // The refused entry leads back to deep, and CurrentDir must get its full name again, not the 60
  // characters the field had.
  ChangeDirectory(shell_);
  EXPECT_EQ(WorkingDirectory(), deep);
  EXPECT_EQ(shell_.CurrentDir, deep + "/");
}

}  // namespace
}  // namespace stylar
