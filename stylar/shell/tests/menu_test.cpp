// The menu bar, its pull-downs, help and the quit question, as a user
// drives them with keys.
#include <gtest/gtest.h>

#include <string>

#include "stylar_run_fixture.h"
#include "suite_test/temp_folder.h"
#include "support/working_directory.h"

namespace stylar {
namespace {

// The first Enter leaves the title screen with item 0 lit. Left wraps from there to 3, and Right
// wraps back to 0.
TEST_F(StylarRunTest, BarMovesWrapAndMeaninglessKeysBeep) {
  pc_.Key(kKeyEnter)
      .Extended(kScanLeft)
      .Check([&] { EXPECT_EQ(Highlighted(), 3); })
      .Extended(kScanRight)
      .Check([&] { EXPECT_EQ(Highlighted(), 0); })
      .Extended(kScanRight)
      .Extended(kScanRight)
      .Extended(kScanDown)  // beeps on " F1=HELP "
      .Extended(kScanRight)
      .Extended(kScanDown)  // beeps on " ESC=QUIT "
      .Key('x')
      .Extended(kScanPgDn)
      .Check([&] {
        EXPECT_EQ(Highlighted(), 3);
        // Two beeps come from Down on items that have no pull-down, one from x and one from PgDn.
        // The moves along the bar are silent.
        EXPECT_EQ(pc_.Tones(), 4);
        EXPECT_EQ(pc_.TextAt(5, 6, 20), std::string(20, ' '));  // nothing opened
      });
  // Belongs at the end of the script and before RunScreen, which plays the whole script in one
  // call. QuitQuestionAnswers does without it because its own keys end with a yes.
  Quit();
  RunScreen(pc_, PosixFileSystem());
}

TEST_F(StylarRunTest, FilePullDownStaysOpenAfterViewerAndClosesOnEsc) {
  pc_.Key(kKeyEnter)
      .Extended(kScanDown)  // Down on " FILE OPTIONS " opens it
      .Check([&] {
        EXPECT_EQ(pc_.CharAt(4, 6), 0xDA);
        EXPECT_EQ(pc_.TextAt(5, 7, 18), " CHANGE DIRECTORY ");
        EXPECT_EQ(pc_.AttrAt(5, 7), 0x0B);
        EXPECT_EQ(pc_.TextAt(7, 7, 18), " VIEW FILE        ");
        EXPECT_EQ(pc_.TextAt(2, 52, 14), " ESC=CONTINUE ");
        // No bar item is lit while a pull-down is open; the highlight is on the pull-down's own
        // item instead.
        EXPECT_EQ(Highlighted(), -1);
        EXPECT_EQ(pc_.AttrAt(9, 8), 0x08);  // shadow
      })
      .Extended(kScanLeft)
      .Extended(kScanRight)
      .Extended(kScanDown)
      .Extended(kScanDown)
      .Check([&] {
        // Left and Right do nothing but beep in an open pull-down. The two Downs are silent and
        // move the highlight from row 5 to row 7.
        EXPECT_EQ(pc_.Tones(), 2);
        EXPECT_EQ(pc_.AttrAt(7, 7), 0x0B);
        EXPECT_EQ(pc_.AttrAt(5, 7), 0x70);
      })
      .Key(kKeyEnter)
      .Check([&] { EXPECT_NE(pc_.ScreenDump().find("File *.* Not Assigned."), std::string::npos); })
      .Key(kKeyEsc)
      .Check([&] {
        // No file has been chosen yet, so VIEW FILE ended in an error box. Esc closed that box
        // alone: the pull-down is still there, with the same item lit.
        EXPECT_EQ(pc_.TextAt(7, 7, 18), " VIEW FILE        ");
        EXPECT_EQ(pc_.AttrAt(7, 7), 0x0B);
        EXPECT_EQ(pc_.TextAt(2, 52, 14), " ESC=CONTINUE ");
      })
      .Extended(kScanDown)
      .Check([&] { EXPECT_EQ(pc_.AttrAt(5, 7), 0x0B); })  // Down wraps to the first item
      .Key(kKeyEsc)
      .Check([&] {
        EXPECT_EQ(pc_.TextAt(2, 52, 14), " ESC=QUIT     ");
        // Closing the pull-down lights the item it was opened from and turns the last bar item
        // back into the quit item.
        EXPECT_EQ(Highlighted(), 0);
        EXPECT_EQ(pc_.TextAt(5, 7, 18), std::string(18, ' '));
      });
  Quit();
  RunScreen(pc_, PosixFileSystem());
}

TEST_F(StylarRunTest, EvaluationPullDownStaysOpenAfterEvaluate) {
  pc_.Key(kKeyEnter)
      .Extended(kScanRight)
      .Key(kKeyEnter)
      .Check([&] {
        // This pull-down hangs from the second bar item, so its corner is at column 21 instead of
        // 6.
        EXPECT_EQ(pc_.CharAt(4, 21), 0xDA);
        EXPECT_EQ(pc_.TextAt(5, 22, 16), " READING EASE   ");
        EXPECT_EQ(pc_.TextAt(7, 22, 16), " NEGATIVITY     ");
      })
      .Extended(kScanUp)  // Up wraps to the last item
      .Check([&] { EXPECT_EQ(pc_.AttrAt(7, 22), 0x0B); })
      .Key(kKeyEnter)
      .Check([&] { EXPECT_EQ(pc_.TextAt(13, 31, 18), "File not selected!"); })
      .Key(kKeyEsc)
      .Check([&] {
        // The last item is still lit after the alert, so the pull-down keeps its place while an
        // evaluation is refused.
        EXPECT_EQ(pc_.AttrAt(7, 22), 0x0B);
        EXPECT_EQ(pc_.ScreenDump().find("File not selected!"), std::string::npos);
      })
      .Extended(kScanF1)
      .Check([&] {
        EXPECT_EQ(pc_.TextAt(8, 16, 20), "   Select a director");
        // Help lights its own bar item even when it is called from a pull-down.
        EXPECT_EQ(BarAttrOf(2), 0x0B);
      })
      .Key(kKeyEsc)
      .Check([&] {
        EXPECT_EQ(pc_.TextAt(2, 52, 14), " ESC=CONTINUE ");
        // Back in the pull-down no bar item is lit. Item 1 gets its highlight only after the next
        // Esc, which closes the pull-down.
        EXPECT_EQ(Highlighted(), -1);
        EXPECT_EQ(pc_.TextAt(5, 22, 16), " READING EASE   ");
      })
      .Key(kKeyEsc)
      .Check([&] {
        EXPECT_EQ(Highlighted(), 1);
        EXPECT_EQ(pc_.TextAt(2, 52, 14), " ESC=QUIT     ");
      });
  Quit();
  RunScreen(pc_, PosixFileSystem());
}

TEST_F(StylarRunTest, HelpFromBarKeepsHighlightedItem) {
  pc_.Key(kKeyEnter)
      .Extended(kScanRight)
      .Extended(kScanF1)
      .Check([&] {
        // F1 was pressed on item 1, but the highlight moves to the help item for as long as the
        // window is open.
        EXPECT_EQ(Highlighted(), 2);
        EXPECT_EQ(pc_.TextAt(2, 52, 14), " ESC=CONTINUE ");
      })
      .Key(kKeyEsc)
      .Check([&] {
        // The highlight returns to where F1 was pressed. Further down, help is opened with Enter
        // on its own item, and there it stays on 2.
        EXPECT_EQ(Highlighted(), 1);
        EXPECT_EQ(pc_.TextAt(2, 52, 14), " ESC=QUIT     ");
      })
      .Extended(kScanRight)
      .Key(kKeyEnter)  // Enter on " F1=HELP "
      .Check([&] { EXPECT_EQ(pc_.TextAt(16, 30, 20), "Select a menu option"); })
      .Key(kKeyEsc)
      .Check([&] { EXPECT_EQ(Highlighted(), 2); });
  Quit();
  RunScreen(pc_, PosixFileSystem());
}

TEST_F(StylarRunTest, QuitQuestionAnswers) {
  pc_.Key(kKeyEnter)
      .Extended(kScanRight)
      .Key(kKeyEsc)
      .Check([&] {
        EXPECT_EQ(pc_.TextAt(10, 27, 27), "Do you want to quit Stylar?");
        // Esc lights the quit item from wherever the highlight was, here from item 1, and the
        // question sounds the bell once.
        EXPECT_EQ(Highlighted(), 3);
        EXPECT_EQ(pc_.Bells(), 1);
      })
      .Key('N')
      .Check([&] {
        // A refusal puts the highlight back on item 1. Esc counts as a refusal too, so the second
        // pair of Esc keys asks and answers without leaving the program.
        EXPECT_EQ(Highlighted(), 1);
        EXPECT_EQ(pc_.TextAt(10, 27, 27), std::string(27, ' '));
      })
      .Key(kKeyEsc)
      .Key(kKeyEsc)  // Esc answers the question
      .Check([&] { EXPECT_EQ(Highlighted(), 1); })
      .Extended(kScanRight)
      .Extended(kScanRight)
      .Key(kKeyEnter)  // Enter on " ESC=QUIT "
      .Check([&] { EXPECT_EQ(pc_.TextAt(10, 27, 27), "Do you want to quit Stylar?"); })
      .Key('y');
  EXPECT_EQ(RunScreen(pc_, PosixFileSystem()), 0);
  // A check that is never reached cannot fail, so the test also asks that the script was played to
  // its end.
  EXPECT_TRUE(pc_.ScriptDone());
  EXPECT_EQ(pc_.Overruns(), 0);
  // Built from the version macro, so the expected line follows the version the tests are compiled
  // with.
  EXPECT_EQ(VersionLineAt(10, 1, 78), std::string("Version ") + STYLAR_VERSION);
}

TEST_F(StylarRunTest, ChangeDirectorySelectViewAndEvaluate) {
  // Typed into the dialog and shown on the status line: a short path.
  suite_test::TempFolder dir{suite_test::TempFolder::Mode::kEnter,
                             suite_test::TempFolder::Base::kShortPath};
  std::string docs = dir.MakeDir("docs");
  std::string prose;
  // Thirty sentences of six words make 180 words. Each sentence with its space is 24 characters,
  // the length compared in the viewer below.
  for (int i = 0; i < 30; ++i) prose += "The cat sat on the mat. ";
  dir.Write("docs/cat.txt", prose + "\r\n");
  pc_.Key(kKeyEnter)
      .Key(kKeyEnter)  // the file pull-down
      .Key(kKeyEnter)  // CHANGE DIRECTORY
      .Extended(kScanCtrlEnd)
      .Keys(docs)
      .Key(kKeyEnter)
      .Check([&] {
        EXPECT_EQ(pc_.TextAt(24, 7, 15 + static_cast<int>(docs.size()) + 4),
                  "Current File : " + docs + "/*.*");
        // The path editor shows the cursor, so it has to be hidden again once the dialog closes.
        EXPECT_TRUE(pc_.CursorHidden());
      })
      .Extended(kScanDown)
      .Key(kKeyEnter)  // SELECT FILE: the only file
      .Key(kKeyEnter)
      .Check([&] {
        // "/cat.txt" is 8 characters, hence the wider read than before the selection.
        EXPECT_EQ(pc_.TextAt(24, 7, 15 + static_cast<int>(docs.size()) + 8),
                  "Current File : " + docs + "/cat.txt");
      })
      .Extended(kScanDown)
      .Key(kKeyEnter)  // VIEW FILE
      .Check([&] {
        EXPECT_EQ(pc_.TextAt(6, 3, 24), "The cat sat on the mat. ");
        EXPECT_EQ(pc_.TextAt(2, 52, 14), " ESC=CONTINUE ");
      })
      .Key(kKeyEsc)
      .Key(kKeyEsc)  // close the file pull-down
      .Extended(kScanRight)
      .Key(kKeyEnter)
      .Key(kKeyEnter)  // READING EASE
      .Check([&] { EXPECT_NE(pc_.TextAt(6, 29, 51), std::string(51, ' ')); })
      .Key(kKeyEsc)
      .Check([&] {
        // Right of the reopened pull-down and its shadow the result is gone.
        EXPECT_EQ(pc_.TextAt(6, 41, 39), std::string(39, ' '));
        // The report has closed but its pull-down is open again, so one more Esc is needed before
        // quitting from the bar.
        EXPECT_EQ(pc_.TextAt(5, 22, 16), " READING EASE   ");
      })
      .Key(kKeyEsc);
  Quit();
  EXPECT_EQ(RunScreen(pc_, PosixFileSystem()), 0);
  EXPECT_EQ(pc_.Overruns(), 0);
  // The directory typed in the dialog became the working directory of the process, and it is still
  // so after the program has ended.
  EXPECT_EQ(WorkingDirectory(), docs);
}
}  // namespace
}  // namespace stylar
