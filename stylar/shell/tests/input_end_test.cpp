// When the terminal's input ends, wherever the program waits for a key, it
// goes back the way Esc goes and quits, to the exit screen, with status 0:
// the quit question is answered yes, since nobody is left to answer it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "shell/run_screen.h"
#include "suite_test/temp_folder.h"
#include "support/fakes.h"

namespace stylar {
namespace {

TEST(InputEnd, EveryPlaceThatWaitsForAKeyQuits) {
  suite_test::TempFolder dir{suite_test::TempFolder::Mode::kEnter};
  std::string prose;
  for (int i = 0; i < 30; ++i) prose += "The cat sat on the mat. ";
  dir.Write("cat.txt", prose);
  // Keys that choose cat.txt from the menu bar, leaving the file pull-down open.
  const auto choose = [](HeadlessConsole& pc) {
    pc.Key(kKeyEnter).Extended(kScanDown).Key(kKeyEnter).Key(kKeyEnter);
  };
  const std::string help_title = " \x10 Help \x11 ";
  // The keys that lead to a place, and a text on a row that shows it is there.
  const struct {
    const char* place;
    std::function<void(HeadlessConsole&)> keys;
    int row;
    std::string shown;
  } cases[] = {
      {"the title screen", [](HeadlessConsole&) {}, 4, "A Writing Style Evaluator"},
      {"help on the title screen",
       [](HeadlessConsole& pc) { pc.Extended(kScanF1); },
       6,
       help_title},
      {"the menu bar", [](HeadlessConsole& pc) { pc.Key(kKeyEnter); }, 2, " FILE OPTIONS "},
      {"an extended key cut off",
       [](HeadlessConsole& pc) { pc.Key(kKeyEnter).Key(0); },
       2,
       " FILE OPTIONS "},
      {"the quit question",
       [](HeadlessConsole& pc) { pc.Key(kKeyEnter).Key(kKeyEsc); },
       10,
       "Do you want to quit Stylar?"},
      {"the file pull-down", [](HeadlessConsole& pc) { pc.Keys("\r\r"); }, 5, " CHANGE DIRECTORY "},
      {"help in a pull-down",
       [](HeadlessConsole& pc) { pc.Keys("\r\r").Extended(kScanF1); },
       6,
       help_title},
      {"the directory dialog",
       [](HeadlessConsole& pc) { pc.Keys("\r\r\r"); },
       11,
       "Enter directory path and press"},
      {"the file list",
       [](HeadlessConsole& pc) { pc.Keys("\r\r").Extended(kScanDown).Key(kKeyEnter); },
       5,
       " Select Document File "},
      {"the viewer",
       [&](HeadlessConsole& pc) {
         pc.Key(kKeyEnter);
         choose(pc);
         pc.Extended(kScanDown).Key(kKeyEnter);
       },
       6,
       "The cat sat on the mat."},
      {"the evaluation report",
       [&](HeadlessConsole& pc) {
         pc.Key(kKeyEnter);
         choose(pc);
         pc.Key(kKeyEsc).Extended(kScanRight).Keys("\r\r");
       },
       6,
       "cat.txt Rudolf Flesch Reading Ease"},
      {"an alert",
       [](HeadlessConsole& pc) { pc.Key(kKeyEnter).Extended(kScanRight).Keys("\r\r"); },
       13,
       "File not selected!"},
  };
  for (const auto& c : cases) {
    ScriptedConsole pc;
    c.keys(pc);
    pc.Check([&] {
      EXPECT_NE(pc.RowText(c.row).find(c.shown), std::string::npos)
          << c.place << ": row " << c.row << " is " << pc.RowText(c.row);
    });
    pc.EndInput();
    EXPECT_EQ(RunScreen(pc, PosixFileSystem()), 0) << c.place;
    EXPECT_EQ(pc.TextAt(11, 31, 18), "Tarnfield Software") << c.place << ": no exit screen";
    EXPECT_EQ(pc.CursorRow(), 21) << c.place;
    EXPECT_EQ(pc.Overruns(), 0) << c.place;
    EXPECT_LE(pc.ReadsAfterEnd(), 8) << c.place << ": the way out took that many reads";
  }
}

}  // namespace
}  // namespace stylar
