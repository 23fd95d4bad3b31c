/*
 * Draws the help window and the I/O error box on a headless console and compares the resulting
 * screen cells, tones and shell state with fixed values. A check is queued on the console before
 * the call under test, and runs while that call waits for a key, so it sees the box still open;
 * expectations after the call see what was put back. The shell and the console are shared through
 * the fixture, and the bar state set before ShowHelp decides which form the help takes.
 */
#include "shell/help.h"

#include <gtest/gtest.h>

#include "platform/dos_codes.h"
#include "shell/check_io_result.h"
#include "shell/menu_bar.h"
#include "support/fakes.h"
#include "toolkit/toolkit.h"

namespace stylar {
namespace {

// The help window and the error box on a colour PC without a terminal.
class HelpTest : public ::testing::Test {
 protected:
  // s_ refers to a member of shell_, which in turn is built on pc_, so the three must stay
  // declared in this order. The attributes expected in the tests depend on the palette chosen
  // here.
  HelpTest() : shell_(pc_, PosixFileSystem()), s_(shell_.screen) { ChoosePalette(s_, 8); }

  // The bar as the main screen shows it, item `highlighted` lit.
  void DrawBar(int highlighted) {
    // Sets the state as well as the picture: the screen flag and MenuIndex must agree with the lit
    // item, because ShowHelp works from them when it draws and restores the bar.
    shell_.MainScreenUp = true;
    shell_.MenuIndex = highlighted;
    FillArea(s_, 2, 2, 1, 78, s_.palette.BarAttr, ' ');
    for (int i = 0; i < 4; ++i) DrawBarItem(shell_, i, s_.palette.BarAttr);
    DrawBarItem(shell_, highlighted, s_.palette.BarHighlight);
  }
  // Samples a single cell, one column into the item, and takes it as the colour of the whole item.
  uint8_t AttrOfItem(int index) { return pc_.AttrAt(2, BarItemColumn(index) + 1); }

  HeadlessConsole pc_;
  ShellState shell_;
  Screen& s_;
};

TEST_F(HelpTest, FromTitleScreenShowsContinueLineAndKeepsTopRows) {
  // Every cell gets a known letter, so one that the help fails to put back shows up when the two
  // dumps are compared.
  FillArea(s_, 1, 1, 25, 80, 0x1F, 'T');
  std::string before = pc_.ScreenDump();
  pc_.Check([&] {
    EXPECT_EQ(pc_.TextAt(20, 31, 19), " [Esc To Continue] ");
    EXPECT_EQ(pc_.TextAt(6, 36, 10), " \x10 Help \x11 ");
    EXPECT_EQ(pc_.TextAt(8, 16, 50), "    Stylar only evaluates ASCII text files, and no");
    EXPECT_EQ(pc_.TextAt(18, 16, 47), "lute the evaluation, Stylar rejects such files.");
    EXPECT_EQ(pc_.AttrAt(8, 20), 0x3F);
    EXPECT_EQ(pc_.AttrAt(6, 11), 0x30);
    EXPECT_EQ(pc_.AttrAt(21, 72), 0x08);  // shadow corner
    for (int row = 1; row <= 5; ++row) EXPECT_EQ(pc_.RowText(row), std::string(80, 'T'));
  });
  ShowHelp(shell_, kHelpFiles);
  EXPECT_EQ(pc_.ScreenDump(), before);
}

TEST_F(HelpTest, FromMenuBarHighlightsHelpItemThenRestoresBar) {
  DrawBar(1);
  pc_.Check([&] {
    // While help is open its own item, 2, is lit and item 1 is not, although MenuIndex must be 1
    // again afterwards.
    EXPECT_EQ(AttrOfItem(2), 0x0B);
    EXPECT_EQ(AttrOfItem(1), 0x70);
    EXPECT_EQ(pc_.TextAt(2, 52, 14), " ESC=CONTINUE ");
    EXPECT_EQ(pc_.TextAt(20, 31, 19), std::string(19, '\xCD'));  // no title-screen line
    EXPECT_EQ(pc_.TextAt(16, 20, 5), "\x1B \x12 \x1A");
    EXPECT_EQ(pc_.AttrAt(16, 20), 0x30);
    EXPECT_EQ(pc_.TextAt(17, 30, 30), "Execute a selected menu option");
    EXPECT_EQ(pc_.AttrAt(17, 30), 0x3F);
  });
  ShowHelp(shell_, kHelpMenus);
  EXPECT_EQ(pc_.TextAt(2, 52, 14), " ESC=QUIT     ");
  EXPECT_EQ(AttrOfItem(1), 0x0B);
  EXPECT_EQ(AttrOfItem(2), 0x70);
  EXPECT_EQ(shell_.MenuIndex, 1);
}

TEST_F(HelpTest, FromPullDownLeavesContinueAndNoHighlight) {
  DrawBar(0);
  // Draws item 0 unlit again, since no bar item is lit while a pull-down is open.
  DrawBarItem(shell_, 0, s_.palette.BarAttr);
  shell_.InPullDown = true;
  ShowContinueItem(shell_);
  ShowHelp(shell_, kHelpMenus);
  EXPECT_EQ(pc_.TextAt(2, 52, 14), " ESC=CONTINUE ");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(AttrOfItem(i), 0x70) << i;
  EXPECT_EQ(shell_.MenuIndex, 0);
}

TEST_F(HelpTest, OnlyPageKeysAreSilent) {
  pc_.Extended(kScanPgDn).Extended(kScanPgUp).Keys("IQ").Key('a').Extended(kScanF1).Key(kKeyEnter);
  ShowHelp(shell_, kHelpDirectoryEditor);
  EXPECT_EQ(pc_.Tones(), 3);
}

TEST_F(HelpTest, EditorPageLegend) {
  pc_.Check([&] {
    EXPECT_EQ(pc_.TextAt(11, 16, 51), "wild cards!  Choose a file with Select File option.");
    EXPECT_EQ(pc_.CharAt(13, 23), 0x1D);
    EXPECT_EQ(pc_.TextAt(18, 23, 8), "Ctrl-End");
    EXPECT_EQ(pc_.TextAt(18, 33, 24), "Delete entire title line");
  });
  ShowHelp(shell_, kHelpDirectoryEditor);
}

TEST_F(HelpTest, IoErrorMessages) {
  shell_.SelectedName = "REPORT.TXT";
  shell_.DriveName = "C:";
  shell_.PathDir = "/home/docs/";
  struct Case {
    int code;
    const char* message;
  } cases[] = {
      {kDosFileNotFound, "File REPORT.TXT Not Found!"},
      {kDosPathNotFound, "Invalid Path!"},
      {kDosAccessDenied, "Access denied to File REPORT.TXT"},
      {kDosInvalidHandle, "REPORT.TXT is an Invalid File Handle"},
      {kDosInvalidDrive, "Invalid Drive Number!"},
      {kDosNoMoreFiles, "No files found on current drive or directory!"},
      {kDosDiskReadError, "C:Drive Disk Read Error!"},
      {kDosDiskWriteError, "C:Disk Write Error!"},
      {kDosFileNotAssigned, "File REPORT.TXT Not Assigned."},
      {kDosFileNotOpenForInput, "File REPORT.TXT Not Open For Input."},
      {kDosDriveNotReady, "C:Drive NOT Ready!   Please insert a disk."},
      {kDosUnknownMedia, "General Error Reading Disk in Drive C:!"},
      {kDosHardwareFailure, "General Error Reading Disk in Drive C:!"},
      {kDosDirectoryFull, "/home/docs/ Directory Full!"},
      {kDosFileSizeOverflow, "File Size Overflow!"},
      // Codes without a message of their own.
      {7, "Unknown DOS Error Number :    7"},
      {kDosGeneralFailure, "Unknown DOS Error Number :   31"},
      {1234, "Unknown DOS Error Number : 1234"},
  };
  for (const Case& c : cases) EXPECT_EQ(IoErrorMessage(shell_, c.code), c.message) << c.code;

  // The message is cut at 50 characters: "File " takes 5, so 45 of the 60 letters remain and " Not
  // Found!" is lost.
  shell_.SelectedName = std::string(60, 'n');
  Text cut = IoErrorMessage(shell_, kDosFileNotFound);
  EXPECT_EQ(cut, "File " + std::string(45, 'n'));
}

TEST_F(HelpTest, CheckIoResultShowsPendingErrorOnce) {
  EXPECT_FALSE(CheckIoResult(shell_));
  EXPECT_EQ(pc_.Bells(), 0);

  pc_.Io().Set(kDosPathNotFound);
  pc_.Check([&] {
    // "Invalid Path!" in a 30-column box at column 25, rows 11 to 15.
    EXPECT_EQ(pc_.TextAt(13, 34, 13), "Invalid Path!");
    EXPECT_EQ(pc_.AttrAt(13, 34), 0x4F);
    EXPECT_EQ(pc_.CharAt(11, 25), 0xC9);
  });
  EXPECT_TRUE(CheckIoResult(shell_));
  EXPECT_EQ(shell_.LastIoError, kDosPathNotFound);
  EXPECT_TRUE(shell_.IoErrorShown);
  // Showing the error also clears it; otherwise the next call would report it again.
  EXPECT_EQ(pc_.Io().Peek(), kDosOk);
  EXPECT_FALSE(CheckIoResult(shell_));
  EXPECT_FALSE(shell_.IoErrorShown);
}

}  // namespace
}  // namespace stylar
