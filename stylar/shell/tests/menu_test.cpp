#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "scripted_console.h"
#include "shell/run_stylar.h"
#include "support/temp_folder.h"

namespace stylar {
namespace {

// Runs the whole program on a headless colour PC from a key script.
class StylarRunTest : public ::testing::Test {
 protected:
  uint8_t BarAttrOf(int item) const { return pc.AttrAt(2, 7 + 15 * item + 1); }
  // The index of the one highlighted bar item, -1 for none, -2 for several.
  int Highlighted() const {
    int found = -1;
    for (int i = 0; i < 4; ++i)
      if (BarAttrOf(i) == 0x0B) found = found == -1 ? i : -2;
    return found;
  }
  void Quit() { pc.Key(kKeyEsc).Key('y'); }
  std::string Cwd() const {
    char buf[4096];
    return getcwd(buf, sizeof buf) ? std::string(buf) : std::string();
  }

  ScriptedConsole pc;
};

TEST_F(StylarRunTest, TitleScreenThenEscEndsAtOnceOnExitScreen) {
  pc.Check([&] {
    EXPECT_EQ(pc.TextAt(4, 28, 25), "A Writing Style Evaluator");
    EXPECT_EQ(pc.AttrAt(4, 28), 0x70);
    EXPECT_EQ(pc.CharAt(1, 1), 0xC9);
    EXPECT_EQ(pc.AttrAt(1, 1), 0x1F);
    EXPECT_EQ(pc.TextAt(10, 24, 6), "Stylar");
    EXPECT_EQ(pc.TextAt(10, 51, 6), "Stylar");
    EXPECT_EQ(pc.TextAt(11, 16, 20), std::string(20, '\xC4'));
    EXPECT_EQ(pc.TextAt(14, 53, 2), "F1");
    EXPECT_EQ(pc.AttrAt(14, 53), 0x7F);
    EXPECT_EQ(pc.TextAt(19, 50, 9), "Enter \x11\xC4\xD9");
    EXPECT_EQ(pc.TextAt(21, 18, 18), "Tarnfield Software");
    EXPECT_EQ(pc.TextAt(23, 26, 3), " 1 ");
    EXPECT_EQ(pc.CharAt(9, 40), 0xDB);
    EXPECT_EQ(pc.CharAt(9, 39), 0xDC);
    EXPECT_EQ(pc.AttrAt(20, 14), 0x77);
    EXPECT_TRUE(pc.CursorHidden());
  });
  pc.Key(kKeyEsc);
  EXPECT_EQ(RunStylar(pc, RealFileServices()), 0);
  EXPECT_EQ(pc.Bells(), 0);  // no quit question
  EXPECT_EQ(pc.TextAt(8, 37, 6), "Stylar");
  EXPECT_EQ(pc.AttrAt(8, 37), 0x1F);
  EXPECT_EQ(pc.TextAt(10, 34, 11), "Version 1.2");
  EXPECT_EQ(pc.TextAt(11, 31, 18), "Tarnfield Software");
  EXPECT_EQ(pc.CharAt(4, 19), 0xC9);
  EXPECT_EQ(pc.RowText(21), std::string(80, ' '));
  EXPECT_EQ(pc.CursorRow(), 21);
  EXPECT_EQ(pc.CursorCol(), 1);
  EXPECT_FALSE(pc.CursorHidden());
  EXPECT_EQ(pc.CursorShape(), pc.StartupCursorShape());
}

TEST_F(StylarRunTest, TitleHelpKeys) {
  struct Case {
    std::string keys;
    int tones;
  } cases[] = {{";", 0}, {std::string("\0;", 2), 0}, {"x", 1}, {std::string("\0H", 2), 1}};
  for (const Case& c : cases) {
    ScriptedConsole machine;
    machine.Keys(c.keys);
    if (c.keys.back() == ';')
      machine
          .Check([&] {
            EXPECT_EQ(machine.TextAt(8, 16, 50),
                      "    Stylar only evaluates ASCII text files, and no");
            EXPECT_EQ(machine.TextAt(20, 31, 19), " [Esc To Continue] ");
            EXPECT_EQ(machine.TextAt(4, 28, 25), "A Writing Style Evaluator");
          })
          .Key(kKeyEsc);
    machine.Key(kKeyEsc);
    RunStylar(machine, RealFileServices());
    EXPECT_EQ(machine.Tones(), c.tones) << c.keys;
  }
}

TEST_F(StylarRunTest, MainScreenLayout) {
  pc.Key(kKeyEnter).Check([&] {
    EXPECT_EQ(pc.TextAt(2, 7, 14), " FILE OPTIONS ");
    EXPECT_EQ(pc.TextAt(2, 22, 10), " EVALUATE ");
    EXPECT_EQ(pc.TextAt(2, 37, 9), " F1=HELP ");
    EXPECT_EQ(pc.TextAt(2, 52, 10), " ESC=QUIT ");
    EXPECT_EQ(Highlighted(), 0);
    std::string status = "Current File : " + Cwd() + "/*.*";
    EXPECT_EQ(pc.TextAt(24, 7, static_cast<int>(std::min<size_t>(status.size(), 73))),
              status.substr(0, 73));
    EXPECT_EQ(pc.AttrAt(24, 2), 0x70);
    EXPECT_EQ(pc.TextAt(6, 15, 13), "Evaluation  :");
    EXPECT_EQ(pc.TextAt(8, 15, 52), "0   10   20   30   40   50   60   70   80   90   100");
    EXPECT_EQ(pc.CharAt(9, 15), 0xC0);
    EXPECT_EQ(pc.CharAt(9, 19), 0xC5);
    EXPECT_EQ(pc.CharAt(9, 64), 0xD9);
    EXPECT_EQ(pc.AttrAt(9, 15), 0x1F);
    EXPECT_EQ(pc.TextAt(13, 37, 7), "Comment");
    EXPECT_EQ(pc.CharAt(12, 4), 0xDA);
    EXPECT_EQ(pc.CharAt(21, 77), 0xD9);
    EXPECT_EQ(pc.AttrAt(15, 40), 0x1E);
    EXPECT_EQ(pc.CharAt(4, 1), 0xDA);
    EXPECT_EQ(pc.AttrAt(4, 1), 0x1F);
  });
  Quit();
  RunStylar(pc, RealFileServices());
}

TEST_F(StylarRunTest, BarMovesWrapAndMeaninglessKeysBeep) {
  pc.Key(kKeyEnter)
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
        EXPECT_EQ(pc.Tones(), 4);
        EXPECT_EQ(pc.TextAt(5, 6, 20), std::string(20, ' '));  // nothing opened
      });
  Quit();
  RunStylar(pc, RealFileServices());
}

TEST_F(StylarRunTest, FilePullDownStaysOpenAfterViewerAndClosesOnEsc) {
  pc.Key(kKeyEnter)
      .Extended(kScanDown)  // Down on " FILE OPTIONS " opens it
      .Check([&] {
        EXPECT_EQ(pc.CharAt(4, 6), 0xDA);
        EXPECT_EQ(pc.TextAt(5, 7, 18), " CHANGE DIRECTORY ");
        EXPECT_EQ(pc.AttrAt(5, 7), 0x0B);
        EXPECT_EQ(pc.TextAt(7, 7, 18), " VIEW FILE        ");
        EXPECT_EQ(pc.TextAt(2, 52, 14), " ESC=CONTINUE ");
        EXPECT_EQ(Highlighted(), -1);
        EXPECT_EQ(pc.AttrAt(9, 8), 0x08);  // shadow
      })
      .Extended(kScanLeft)
      .Extended(kScanRight)
      .Extended(kScanDown)
      .Extended(kScanDown)
      .Check([&] {
        EXPECT_EQ(pc.Tones(), 2);
        EXPECT_EQ(pc.AttrAt(7, 7), 0x0B);
        EXPECT_EQ(pc.AttrAt(5, 7), 0x70);
      })
      .Key(kKeyEnter)
      .Check([&] { EXPECT_NE(pc.ScreenDump().find("File *.* Not Assigned."), std::string::npos); })
      .Key(kKeyEsc)
      .Check([&] {
        EXPECT_EQ(pc.TextAt(7, 7, 18), " VIEW FILE        ");
        EXPECT_EQ(pc.AttrAt(7, 7), 0x0B);
        EXPECT_EQ(pc.TextAt(2, 52, 14), " ESC=CONTINUE ");
      })
      .Extended(kScanDown)
      .Check([&] { EXPECT_EQ(pc.AttrAt(5, 7), 0x0B); })  // Down wraps to the first item
      .Key(kKeyEsc)
      .Check([&] {
        EXPECT_EQ(pc.TextAt(2, 52, 14), " ESC=QUIT     ");
        EXPECT_EQ(Highlighted(), 0);
        EXPECT_EQ(pc.TextAt(5, 7, 18), std::string(18, ' '));
      });
  Quit();
  RunStylar(pc, RealFileServices());
}

TEST_F(StylarRunTest, EvaluationPullDownStaysOpenAfterEvaluate) {
  pc.Key(kKeyEnter)
      .Extended(kScanRight)
      .Key(kKeyEnter)
      .Check([&] {
        EXPECT_EQ(pc.CharAt(4, 21), 0xDA);
        EXPECT_EQ(pc.TextAt(5, 22, 16), " READING EASE   ");
        EXPECT_EQ(pc.TextAt(7, 22, 16), " NEGATIVITY     ");
      })
      .Extended(kScanUp)  // Up wraps to the last item
      .Check([&] { EXPECT_EQ(pc.AttrAt(7, 22), 0x0B); })
      .Key(kKeyEnter)
      .Check([&] { EXPECT_EQ(pc.TextAt(13, 31, 18), "File not selected!"); })
      .Key(kKeyEsc)
      .Check([&] {
        EXPECT_EQ(pc.AttrAt(7, 22), 0x0B);
        EXPECT_EQ(pc.ScreenDump().find("File not selected!"), std::string::npos);
      })
      .Extended(kScanF1)
      .Check([&] {
        EXPECT_EQ(pc.TextAt(8, 16, 20), "   Select a director");
        EXPECT_EQ(BarAttrOf(2), 0x0B);
      })
      .Key(kKeyEsc)
      .Check([&] {
        EXPECT_EQ(pc.TextAt(2, 52, 14), " ESC=CONTINUE ");
        EXPECT_EQ(Highlighted(), -1);
        EXPECT_EQ(pc.TextAt(5, 22, 16), " READING EASE   ");
      })
      .Key(kKeyEsc)
      .Check([&] {
        EXPECT_EQ(Highlighted(), 1);
        EXPECT_EQ(pc.TextAt(2, 52, 14), " ESC=QUIT     ");
      });
  Quit();
  RunStylar(pc, RealFileServices());
}

TEST_F(StylarRunTest, HelpFromBarKeepsHighlightedItem) {
  pc.Key(kKeyEnter)
      .Extended(kScanRight)
      .Extended(kScanF1)
      .Check([&] {
        EXPECT_EQ(Highlighted(), 2);
        EXPECT_EQ(pc.TextAt(2, 52, 14), " ESC=CONTINUE ");
      })
      .Key(kKeyEsc)
      .Check([&] {
        EXPECT_EQ(Highlighted(), 1);
        EXPECT_EQ(pc.TextAt(2, 52, 14), " ESC=QUIT     ");
      })
      .Extended(kScanRight)
      .Key(kKeyEnter)  // Enter on " F1=HELP "
      .Check([&] { EXPECT_EQ(pc.TextAt(16, 30, 20), "Select a menu option"); })
      .Key(kKeyEsc)
      .Check([&] { EXPECT_EQ(Highlighted(), 2); });
  Quit();
  RunStylar(pc, RealFileServices());
}

TEST_F(StylarRunTest, QuitQuestionAnswers) {
  pc.Key(kKeyEnter)
      .Extended(kScanRight)
      .Key(kKeyEsc)
      .Check([&] {
        EXPECT_EQ(pc.TextAt(10, 27, 27), "Do you want to quit Stylar?");
        EXPECT_EQ(Highlighted(), 3);
        EXPECT_EQ(pc.Bells(), 1);
      })
      .Key('N')
      .Check([&] {
        EXPECT_EQ(Highlighted(), 1);
        EXPECT_EQ(pc.TextAt(10, 27, 27), std::string(27, ' '));
      })
      .Key(kKeyEsc)
      .Key(kKeyEsc)  // Esc answers the question
      .Check([&] { EXPECT_EQ(Highlighted(), 1); })
      .Extended(kScanRight)
      .Extended(kScanRight)
      .Key(kKeyEnter)  // Enter on " ESC=QUIT "
      .Check([&] { EXPECT_EQ(pc.TextAt(10, 27, 27), "Do you want to quit Stylar?"); })
      .Key('y');
  EXPECT_EQ(RunStylar(pc, RealFileServices()), 0);
  EXPECT_TRUE(pc.ScriptDone());
  EXPECT_EQ(pc.Overruns(), 0);
  EXPECT_EQ(pc.TextAt(10, 34, 11), "Version 1.2");
}

TEST_F(StylarRunTest, ChangeDirectorySelectViewAndEvaluate) {
  TempFolder dir{TempFolder::Mode::kEnter};
  std::string docs = dir.MakeDir("docs");
  std::string prose;
  for (int i = 0; i < 30; ++i) prose += "The cat sat on the mat. ";
  dir.Write("docs/cat.txt", prose + "\r\n");
  pc.Key(kKeyEnter)
      .Key(kKeyEnter)  // the file pull-down
      .Key(kKeyEnter)  // CHANGE DIRECTORY
      .Extended(kScanCtrlEnd)
      .Keys(docs)
      .Key(kKeyEnter)
      .Check([&] {
        EXPECT_EQ(pc.TextAt(24, 7, 15 + static_cast<int>(docs.size()) + 4),
                  "Current File : " + docs + "/*.*");
        EXPECT_TRUE(pc.CursorHidden());
      })
      .Extended(kScanDown)
      .Key(kKeyEnter)  // SELECT FILE: the only file
      .Key(kKeyEnter)
      .Check([&] {
        EXPECT_EQ(pc.TextAt(24, 7, 15 + static_cast<int>(docs.size()) + 8),
                  "Current File : " + docs + "/cat.txt");
      })
      .Extended(kScanDown)
      .Key(kKeyEnter)  // VIEW FILE
      .Check([&] {
        EXPECT_EQ(pc.TextAt(6, 3, 24), "The cat sat on the mat. ");
        EXPECT_EQ(pc.TextAt(2, 52, 14), " ESC=CONTINUE ");
      })
      .Key(kKeyEsc)
      .Key(kKeyEsc)  // close the file pull-down
      .Extended(kScanRight)
      .Key(kKeyEnter)
      .Key(kKeyEnter)  // READING EASE
      .Check([&] { EXPECT_NE(pc.TextAt(6, 29, 51), std::string(51, ' ')); })
      .Key(kKeyEsc)
      .Check([&] {
        // Right of the reopened pull-down and its shadow the result is gone.
        EXPECT_EQ(pc.TextAt(6, 41, 39), std::string(39, ' '));
        EXPECT_EQ(pc.TextAt(5, 22, 16), " READING EASE   ");
      })
      .Key(kKeyEsc);
  Quit();
  EXPECT_EQ(RunStylar(pc, RealFileServices()), 0);
  EXPECT_EQ(pc.Overruns(), 0);
  EXPECT_EQ(TempFolder::Cwd(), docs);
}

TEST_F(StylarRunTest, MonochromeDisplayUsesMonoPalette) {
  ScriptedConsole mono(1, 0x0B0C, 0x0B0C);
  mono.Key(kKeyEnter).Check([&] {
    EXPECT_EQ(mono.AttrAt(15, 40), 0x70);  // WorkAttr
    EXPECT_EQ(mono.AttrAt(2, 8), 0x0F);    // BarHighlight
  });
  mono.Key(kKeyEsc).Key('y');
  RunStylar(mono, RealFileServices());
}

}  // namespace
}  // namespace stylar
