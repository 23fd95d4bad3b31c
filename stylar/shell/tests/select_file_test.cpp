/*
 * Drives SelectFile with scripted keys over files in a scratch folder and reads the results off
 * the console and the shell state. Keys and checks are queued on pc_ before Select runs them, and
 * a check sees the screen as the keys queued before it left it. The list shows four entries to a
 * line on twelve lines, so entry i is in list row i / 4 + 1, and the expected cells follow from
 * that. A script must also hold the key that ends the list, since the fixture fails a test that
 * reads past its keys.
 */
#include "shell/select_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "select_fixture.h"
#include "shell/file_list_view.h"
#include "support/fakes.h"

namespace stylar {
namespace {

constexpr uint8_t kListAttr = 0x70;
constexpr uint8_t kHighlight = 0x0B;
// Twelve cells, from column 35 to 46, which centres it on a bottom border running from column 10
// to 71.
const std::string kMarker = " \x19 [MORE] \x19 ";

// Screen position of window column x (1, 16, 31, 46) and line y (1..12).
int Col(int x) { return 11 + x; }
int Row(int y) { return 5 + y; }

// Must give the same names as SelectFixture::WriteNumbered. The zero padding makes sorted order
// match the number, so Numbered(i) is also the name of list entry i.
std::string Numbered(int i) {
  char name[16];
  std::snprintf(name, sizeof name, "F%03d.TXT", i);
  return name;
}

// Runs SelectFile with `keys`, then Esc.
void Select(SelectFixture& f) { SelectFile(f.shell_); }

TEST(SelectFile, DrawsTheListAndRestoresTheScreen) {
  SelectFixture f;
  f.WriteNumbered(5);
  // Step one blanks the evaluation fields of rows 7 and 10; the rest comes back.
  std::string before = f.pc_.ScreenDump();
  // A row takes 81 characters of the dump, 80 cells and a separator, so row 7 is blanked from 6 *
  // 81 + 28 = 514, its column 29, through column 79. The replacement has the same length, which
  // keeps the later offsets valid.
  for (int row : {7, 10}) before.replace((row - 1) * 81 + 28, 51, std::string(51, ' '));
  f.pc_.Check([&] {
    EXPECT_EQ(f.pc_.TextAt(5, 30, 22), " Select Document File ");
    EXPECT_EQ(f.pc_.TextAt(Row(1), Col(1), 8), "F000.TXT");
    EXPECT_EQ(f.pc_.AttrAt(Row(1), Col(1)), kHighlight);
    EXPECT_EQ(f.pc_.TextAt(Row(1), Col(16), 8), "F001.TXT");
    EXPECT_EQ(f.pc_.AttrAt(Row(1), Col(16)), kListAttr);
    EXPECT_EQ(f.pc_.TextAt(Row(1), Col(46), 8), "F003.TXT");
    EXPECT_EQ(f.pc_.TextAt(Row(2), Col(1), 8), "F004.TXT");
    EXPECT_EQ(f.pc_.TextAt(18, 30, 20), std::string(20, '\xC4')) << "no marker";
    EXPECT_EQ(f.pc_.CharAt(5, 10), 0xDA);
    EXPECT_EQ(f.pc_.CharAt(18, 71), 0xD9);
  });
  f.pc_.Key(kKeyEsc);
  Select(f);
  EXPECT_TRUE(f.pc_.ScriptDone());
  EXPECT_EQ(f.pc_.ScreenDump(), before) << "rows 2 to 24 restored";
  EXPECT_FALSE(f.shell_.FileSelected);
  EXPECT_EQ(f.shell_.SelectedPath, f.shell_.CurrentDir + "*.*");
  EXPECT_EQ(f.shell_.screen.text_attr, 0x07);
}

TEST(SelectFile, FortyEightFilesShowNoMarkerFortyNineDo) {
  // Twelve lines of four hold 48 entries, so the 49th is the first that does not fit. Entry 47
  // fills the last slot either way.
  for (int count : {48, 49}) {
    SelectFixture f;
    f.WriteNumbered(count);
    f.pc_.Check([&] {
      EXPECT_EQ(f.pc_.TextAt(18, 35, 12) == kMarker, count == 49) << count;
      EXPECT_EQ(f.pc_.TextAt(Row(12), Col(46), 8), Numbered(47));
    });
    f.pc_.Key(kKeyEsc);
    Select(f);
  }
}

TEST(SelectFile, TheMarkerGoesOnTheLastRowAndComesBackOnTheFirst) {
  SelectFixture f;
  f.WriteNumbered(49);  // 13 list rows
  for (int i = 0; i < 11; ++i) f.pc_.Extended(kScanDown);
  f.pc_.Check([&] { EXPECT_EQ(f.pc_.TextAt(18, 35, 12), kMarker) << "line 12, list row 12"; });
  f.pc_.Extended(kScanDown);
  f.pc_.Check([&] {
    EXPECT_EQ(f.pc_.TextAt(18, 30, 20), std::string(20, '\xC4')) << "list row 13";
    EXPECT_EQ(f.pc_.TextAt(Row(12), Col(1), 8), Numbered(48));
    EXPECT_EQ(f.pc_.AttrAt(Row(12), Col(1)), kHighlight);
    EXPECT_EQ(f.pc_.TextAt(Row(1), Col(1), 8), Numbered(4)) << "scrolled one line";
  });
  for (int i = 0; i < 11; ++i) f.pc_.Extended(kScanUp);
  f.pc_.Check([&] { EXPECT_EQ(f.pc_.TextAt(18, 30, 20), std::string(20, '\xC4')); });
  f.pc_.Extended(kScanUp);
  f.pc_.Check([&] {
    EXPECT_EQ(f.pc_.TextAt(18, 35, 12), kMarker);
    EXPECT_EQ(f.pc_.TextAt(Row(1), Col(1), 8), Numbered(0));
    EXPECT_EQ(f.pc_.AttrAt(Row(1), Col(1)), kHighlight);
  });
  f.pc_.Key(kKeyEsc);
  Select(f);
  EXPECT_EQ(f.pc_.Tones(), 0);
}

TEST(SelectFile, DownOnLineTwelveLandsOnAPartialLastRow) {
  SelectFixture f;
  f.WriteNumbered(50);  // the last row holds entries 48 and 49
  f.pc_.Extended(kScanRight).Extended(kScanRight);
  for (int i = 0; i < 11; ++i) f.pc_.Extended(kScanDown);
  f.pc_.Check([&] { EXPECT_EQ(f.pc_.AttrAt(Row(12), Col(31)), kHighlight); });
  // The highlight is on entry 2 + 11 * 4 = 46. Entry 50 would be below it but the list ends at 49,
  // so the highlight goes to entry 48 instead of beeping.
  f.pc_.Extended(kScanDown);
  f.pc_.Check([&] {
    EXPECT_EQ(f.pc_.Tones(), 0);
    EXPECT_EQ(f.pc_.TextAt(Row(12), Col(1), 8), Numbered(48));
    EXPECT_EQ(f.pc_.AttrAt(Row(12), Col(1)), kHighlight);
    // After the scroll this is entry 46, one line higher and no longer highlighted.
    EXPECT_EQ(f.pc_.AttrAt(Row(11), Col(31)), kListAttr);
    EXPECT_EQ(f.pc_.TextAt(Row(12), Col(31), 8), std::string(8, ' '));
  });
  f.pc_.Extended(kScanDown);
  f.pc_.Check([&] { EXPECT_EQ(f.pc_.Tones(), 1) << "no row below"; });
  f.pc_.Key(kKeyEnter);
  Select(f);
  EXPECT_TRUE(f.shell_.FileSelected);
  EXPECT_EQ(f.shell_.SelectedName, Numbered(48));
}

TEST(SelectFile, DownBeepsAboveLineTwelveWithoutALowerNeighbour) {
  SelectFixture f;
  f.WriteNumbered(6);
  // Entry 2 would have entry 6 below it, but the entries end at 5. Although a second line exists,
  // the highlight stays put, unlike on line twelve.
  f.pc_.Extended(kScanRight).Extended(kScanRight).Extended(kScanDown);
  f.pc_.Check([&] {
    EXPECT_EQ(f.pc_.Tones(), 1);
    EXPECT_EQ(f.pc_.AttrAt(Row(1), Col(31)), kHighlight);
  });
  f.pc_.Key(kKeyEsc);
  Select(f);
}

TEST(SelectFile, RightOnTheFourthEntryOfLineTwelveScrolls) {
  SelectFixture f;
  f.WriteNumbered(60);
  f.pc_.Extended(kScanRight).Extended(kScanRight).Extended(kScanRight);
  for (int i = 0; i < 11; ++i) f.pc_.Extended(kScanDown);
  f.pc_.Extended(kScanRight);
  f.pc_.Check([&] {
    EXPECT_EQ(f.pc_.TextAt(Row(12), Col(1), 8), Numbered(48));
    EXPECT_EQ(f.pc_.AttrAt(Row(12), Col(1)), kHighlight);
    EXPECT_EQ(f.pc_.TextAt(Row(11), Col(46), 8), Numbered(47));
    EXPECT_EQ(f.pc_.AttrAt(Row(11), Col(46)), kListAttr);
    EXPECT_EQ(f.pc_.TextAt(Row(1), Col(1), 8), Numbered(4));
  });
  f.pc_.Key(kKeyEsc);
  Select(f);
  EXPECT_EQ(f.pc_.Tones(), 0);
}

TEST(SelectFile, LeftOnTheFirstEntryOfLineOneScrollsBack) {
  SelectFixture f;
  f.WriteNumbered(60);
  for (int i = 0; i < 12; ++i) f.pc_.Extended(kScanDown);  // view from list row 2
  for (int i = 0; i < 11; ++i) f.pc_.Extended(kScanUp);    // entry 4 on line 1
  f.pc_.Check([&] {
    EXPECT_EQ(f.pc_.TextAt(Row(1), Col(1), 8), Numbered(4));
    EXPECT_EQ(f.pc_.AttrAt(Row(1), Col(1)), kHighlight);
  });
  f.pc_.Extended(kScanLeft);
  f.pc_.Check([&] {
    EXPECT_EQ(f.pc_.TextAt(Row(1), Col(46), 8), Numbered(3));
    EXPECT_EQ(f.pc_.AttrAt(Row(1), Col(46)), kHighlight);
    EXPECT_EQ(f.pc_.TextAt(Row(2), Col(1), 8), Numbered(4));
    EXPECT_EQ(f.pc_.AttrAt(Row(2), Col(1)), kListAttr);
  });
  // Three Lefts go from entry 3 to entry 0; the fourth has nowhere to go and beeps.
  f.pc_.Extended(kScanLeft).Extended(kScanLeft).Extended(kScanLeft).Extended(kScanLeft);
  f.pc_.Check([&] { EXPECT_EQ(f.pc_.Tones(), 1) << "Left on entry 0"; });
  f.pc_.Key(kKeyEsc);
  Select(f);
}

TEST(SelectFile, EnterOpensTheChosenFileAndShowsIt) {
  SelectFixture f;
  f.Write("A.TXT");
  f.Write("AB.TXT");
  f.Write("PROG.exe");
  f.Write("README");
  f.pc_.Extended(kScanRight).Key(kKeyEnter);
  Select(f);
  EXPECT_TRUE(f.shell_.FileSelected);
  EXPECT_EQ(f.shell_.SelectedPath, f.dir_ + "/AB.TXT");
  EXPECT_EQ(f.shell_.SelectedName, "AB.TXT");
  EXPECT_EQ(f.shell_.PathExt, ".TXT");
  EXPECT_TRUE(f.shell_.SampleFile.IsOpen());
  // The file is left open at its start: 'S' is the first byte of the fixture's default text.
  EXPECT_EQ(f.shell_.SampleFile.ReadChar(), 'S');
  EXPECT_EQ(f.pc_.TextAt(24, 7, 15), "Current File : ");
}

TEST(SelectFile, EscKeepsThePreviousChoice) {
  SelectFixture f;
  f.Write("first.txt");
  f.Write("second.txt");
  f.pc_.Key(kKeyEnter);
  Select(f);
  ASSERT_TRUE(f.shell_.FileSelected);
  // The highlight moves to the other file before Esc, so a choice that merely followed the
  // highlight would be caught.
  f.pc_.Extended(kScanRight).Key(kKeyEsc);
  Select(f);
  EXPECT_TRUE(f.shell_.FileSelected);
  EXPECT_EQ(f.shell_.SelectedPath, f.dir_ + "/first.txt");
  EXPECT_EQ(f.shell_.SelectedName, "first.txt");
}

TEST(SelectFile, LongNamesAreCutOnScreenButOpenedWhole) {
  SelectFixture f;
  const std::string long_name = "a chapter with a very long name.txt";
  f.Write(long_name);
  f.Write("b.txt");
  f.pc_.Check([&] {
    // A slot has 14 cells: 13 characters of the name and the cut mark 0xAF. The fifteenth cell is
    // the gap before the next slot.
    EXPECT_EQ(f.pc_.TextAt(Row(1), Col(1), 15), "a chapter wit\xAF ");
    EXPECT_EQ(f.pc_.TextAt(Row(1), Col(16), 5), "b.txt");
  });
  f.pc_.Key(kKeyEnter);
  Select(f);
  EXPECT_TRUE(f.shell_.FileSelected);
  EXPECT_EQ(f.shell_.SelectedPath, f.dir_ + "/" + long_name);
  EXPECT_TRUE(f.shell_.SampleFile.IsOpen());
}

TEST(SlotName, FitsFourteenCells) {
  EXPECT_EQ(SlotName("README"), "README");
  EXPECT_EQ(SlotName("fourteen chars"), "fourteen chars");
  // One character too many costs two, since the mark needs a cell as well: 15 become 13 and the
  // mark.
  EXPECT_EQ(SlotName("fifteen chars.."), "fifteen chars\xAF");
}

// The message of the error box or alert, read while it waits for Esc.
std::string AlertMessage(SelectFixture& f) { return f.pc_.RowText(13); }

TEST(SelectFile, EmptyAndExcludedOnlyDirectoriesSayWhy) {
  struct Case {
    std::vector<std::string> files;
    std::string message;
  } cases[] = {
      {{}, "No files found on current drive or directory!"},
      {{"PROG.EXE", "LIB.obj", "DATA.dat"}, "No text files found!"},
  };
  for (const Case& c : cases) {
    SelectFixture f;
    for (const std::string& name : c.files) f.Write(name);
    std::string shown;
    // The message is copied while the box is up. The single Esc closes the box and also ends
    // SelectFile, as no list is opened.
    f.pc_.Check([&] { shown = AlertMessage(f); }).Key(kKeyEsc);
    Select(f);
    EXPECT_NE(shown.find(c.message), std::string::npos) << shown;
    EXPECT_FALSE(f.shell_.FileSelected);
    EXPECT_TRUE(f.pc_.ScriptDone());
  }
}

TEST(SelectFile, AMissingDirectoryIsAnInvalidPath) {
  SelectFixture f;
  // Only CurrentDir changes; SelectedPath still names the existing folder, so the error shows
  // which of them is searched.
  f.shell_.CurrentDir = f.dir_ + "/gone/";
  std::string shown;
  f.pc_.Check([&] { shown = AlertMessage(f); }).Key(kKeyEsc);
  Select(f);
  EXPECT_NE(shown.find("Invalid Path!"), std::string::npos) << shown;
}

TEST(SelectFile, AFileDeletedBeforeEnterCannotBeChosen) {
  SelectFixture f;
  std::string path = f.Write("vanishing.txt");
  std::string shown;
  // The file goes after the list has been read and before Enter, so its name is still on screen
  // when it is chosen.
  f.pc_.Check([&] { std::remove(path.c_str()); }).Key(kKeyEnter);
  f.pc_.Check([&] { shown = AlertMessage(f); }).Key(kKeyEsc);
  Select(f);
  EXPECT_NE(shown.find("File vanishing.txt Not Found!"), std::string::npos) << shown;
  EXPECT_FALSE(f.shell_.FileSelected);
  EXPECT_FALSE(f.shell_.SampleFile.IsOpen());
}

TEST(SelectFile, OtherKeysBeepAndF1ShowsHelp) {
  SelectFixture f;
  f.WriteNumbered(3);
  // The letter and PgDn make the two tones counted below; F1 adds none. The first Esc closes the
  // help and the second the list, whose highlight has not moved.
  f.pc_.Keys("x").Extended(kScanPgDn).Extended(kScanF1);
  f.pc_.Check([&] { EXPECT_NE(f.pc_.RowText(6).find("Help"), std::string::npos); }).Key(kKeyEsc);
  f.pc_.Check([&] {
    EXPECT_EQ(f.pc_.Tones(), 2);
    EXPECT_EQ(f.pc_.AttrAt(Row(1), Col(1)), kHighlight);
  });
  f.pc_.Key(kKeyEsc);
  Select(f);
}

}  // namespace
}  // namespace stylar
