// The fixed screens as the program draws them: title, main screen, exit
// screen, the monochrome palette.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stylar_run_fixture.h"
#include "suite_test/temp_folder.h"
#include "support/working_directory.h"

namespace stylar {
namespace {

// Checks queued with Check run inside RunScreen at their place in the script, here on the title
// screen before Esc is read. The expectations after RunScreen see the exit screen, which stays on
// the console.
TEST_F(StylarRunTest, TitleScreenThenEscEndsAtOnceOnExitScreen) {
  pc_.Check([&] {
    EXPECT_EQ(pc_.TextAt(4, 28, 25), "A Writing Style Evaluator");
    EXPECT_EQ(pc_.AttrAt(4, 28), 0x70);
    EXPECT_EQ(pc_.CharAt(1, 1), 0xC9);
    EXPECT_EQ(pc_.AttrAt(1, 1), 0x1F);
    EXPECT_EQ(pc_.TextAt(10, 24, 6), "Stylar");
    EXPECT_EQ(pc_.TextAt(10, 51, 6), "Stylar");
    EXPECT_EQ(pc_.TextAt(11, 16, 20), std::string(20, '\xC4'));
    EXPECT_EQ(pc_.TextAt(14, 53, 2), "F1");
    EXPECT_EQ(pc_.AttrAt(14, 53), 0x7F);
    EXPECT_EQ(pc_.TextAt(19, 50, 9), "Enter \x11\xC4\xD9");
    EXPECT_EQ(VersionLineAt(18, 16, 38), std::string("Version ") + STYLAR_VERSION);
    EXPECT_EQ(pc_.TextAt(21, 18, 18), "Tarnfield Software");
    EXPECT_EQ(pc_.TextAt(23, 26, 3), " 1 ");
    EXPECT_EQ(pc_.CharAt(9, 40), 0xDB);
    EXPECT_EQ(pc_.CharAt(9, 39), 0xDC);
    // Both colour nibbles of 0x77 are equal, so a character in this cell would not be visible.
    EXPECT_EQ(pc_.AttrAt(20, 14), 0x77);
    EXPECT_TRUE(pc_.CursorHidden());
  });
  pc_.Key(kKeyEsc);
  EXPECT_EQ(RunScreen(pc_, PosixFileSystem()), 0);
  EXPECT_EQ(pc_.Bells(), 0);  // no quit question
  EXPECT_EQ(pc_.TextAt(8, 37, 6), "Stylar");
  EXPECT_EQ(pc_.AttrAt(8, 37), 0x1F);
  EXPECT_EQ(VersionLineAt(10, 1, 78), std::string("Version ") + STYLAR_VERSION);
  EXPECT_EQ(pc_.TextAt(11, 31, 18), "Tarnfield Software");
  EXPECT_EQ(pc_.CharAt(4, 19), 0xC9);
  // The run ends with a visible cursor of the startup shape in column 1 of an empty row.
  EXPECT_EQ(pc_.RowText(21), std::string(80, ' '));
  EXPECT_EQ(pc_.CursorRow(), 21);
  EXPECT_EQ(pc_.CursorCol(), 1);
  EXPECT_FALSE(pc_.CursorHidden());
  EXPECT_EQ(pc_.CursorShape(), pc_.StartupCursorShape());
}

TEST_F(StylarRunTest, TitleHelpKeys) {
  // Key values, not keys, are compared: the plain ";" has F1's value 59, a
  // plain letter or an arrow only beeps.
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    bool help;
    int tones;
  } cases[] = {
      {"plain ;", {';'}, true, 0},
      {"F1", {kExtendedKey, kScanF1}, true, 0},
      {"x", {'x'}, false, 1},
      {"Up", {kExtendedKey, kScanUp}, false, 1},
  };
  // A console for each case keeps the tone counts apart; a shared one would add the beep for "x"
  // to the one for Up.
  for (const Case& c : cases) {
    ScriptedConsole machine;
    for (uint8_t byte : c.bytes) machine.Key(byte);
    if (c.help)
      machine
          .Check([&] {
            EXPECT_EQ(machine.TextAt(8, 16, 50),
                      "    Stylar only evaluates ASCII text files, and no");
            EXPECT_EQ(machine.TextAt(20, 31, 19), " [Esc To Continue] ");
            EXPECT_EQ(machine.TextAt(4, 28, 25), "A Writing Style Evaluator");
          })
          .Key(kKeyEsc);
    // In the help cases the first Esc only closes the help and this one leaves the title screen;
    // in the others it is the sole Esc.
    machine.Key(kKeyEsc);
    RunScreen(machine, PosixFileSystem());
    EXPECT_EQ(machine.Tones(), c.tones) << c.what;
  }
}

TEST_F(StylarRunTest, MainScreenLayout) {
  pc_.Key(kKeyEnter).Check([&] {
    EXPECT_EQ(pc_.TextAt(2, 7, 14), " FILE OPTIONS ");
    EXPECT_EQ(pc_.TextAt(2, 22, 10), " EVALUATE ");
    EXPECT_EQ(pc_.TextAt(2, 37, 9), " F1=HELP ");
    EXPECT_EQ(pc_.TextAt(2, 52, 10), " ESC=QUIT ");
    EXPECT_EQ(Highlighted(), 0);
    std::string status = "Current File : " + WorkingDirectory() + "/*.*";
    // Columns 7 to 79 hold 73 cells, so a longer status line is compared by its first 73
    // characters, and a shorter one, say of 40, by those 40 alone.
    EXPECT_EQ(pc_.TextAt(24, 7, static_cast<int>(std::min<size_t>(status.size(), 73))),
              status.substr(0, 73));
    EXPECT_EQ(pc_.AttrAt(24, 2), 0x70);
    EXPECT_EQ(pc_.TextAt(6, 15, 13), "Evaluation  :");
    EXPECT_EQ(pc_.TextAt(8, 15, 52), "0   10   20   30   40   50   60   70   80   90   100");
    // The marks stand under the first digit of their labels: "10" begins 4 characters into the
    // text, so at column 15 + 4 = 19, and "100" begins 49 in, at column 64.
    EXPECT_EQ(pc_.CharAt(9, 15), 0xC0);
    EXPECT_EQ(pc_.CharAt(9, 19), 0xC5);
    EXPECT_EQ(pc_.CharAt(9, 64), 0xD9);
    EXPECT_EQ(pc_.AttrAt(9, 15), 0x1F);
    EXPECT_EQ(pc_.TextAt(13, 37, 7), "Comment");
    EXPECT_EQ(pc_.CharAt(12, 4), 0xDA);
    EXPECT_EQ(pc_.CharAt(21, 77), 0xD9);
    EXPECT_EQ(pc_.AttrAt(15, 40), 0x1E);
    EXPECT_EQ(pc_.CharAt(4, 1), 0xDA);
    EXPECT_EQ(pc_.AttrAt(4, 1), 0x1F);
  });
  Quit();
  RunScreen(pc_, PosixFileSystem());
}

TEST_F(StylarRunTest, MonochromeDisplayUsesMonoPalette) {
  ScriptedConsole mono(1, 0x0B0C, 0x0B0C);
  // The same work cell, row 15 column 40, is 0x1E on the colour display in MainScreenLayout.
  mono.Key(kKeyEnter).Check([&] {
    EXPECT_EQ(mono.AttrAt(15, 40), 0x70);  // WorkAttr
    EXPECT_EQ(mono.AttrAt(2, 8), 0x0F);    // BarHighlight
  });
  // On the main screen Esc asks before quitting, so a 'y' has to follow it, unlike on the title
  // screen.
  mono.Key(kKeyEsc).Key('y');
  RunScreen(mono, PosixFileSystem());
}

}  // namespace
}  // namespace stylar
