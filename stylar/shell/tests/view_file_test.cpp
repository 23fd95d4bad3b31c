/*
 * Runs ViewFile against a scripted headless console and a document in a temporary folder. Each
 * test chooses a document, queues keys and checks, and only then calls ViewFile, because the
 * script is played while the viewer waits for input. Checks inside the script therefore see the
 * open viewer, while expectations after the call see the screen, the key and tone counts and the
 * file position it left behind. The cases cover line breaking, the stop at 100 words, Esc, help
 * and files that cannot be opened.
 */
#include "shell/view_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "pull_down_fixture.h"
#include "shell/menu_bar.h"
#include "support/repeat.h"
#include "toolkit/toolkit.h"

namespace stylar {
namespace {

class ViewFileTest : public PullDownFixture {
 protected:
  ViewFileTest() {
    // A dot in rows 2 to 24 marks a cell nobody has touched, so tests can tell what the viewer
    // cleared and what it put back.
    FillArea(shell_.screen, 2, 1, 24, 80, 0x1E, '.');
    // The bar starts with ESC=CONTINUE. A finished view leaves ESC=QUIT there, so a bar still
    // reading CONTINUE afterwards proves the viewer did not open.
    ShowContinueItem(shell_);
  }
  // Only names the document and does not open it; ViewFile does the opening, which lets a test
  // delete the file in between.
  void Choose(const std::string& name, const std::string& content) {
    std::string path = dir_.Write(name, content);
    shell_.SampleFile.Assign(path);
    shell_.SelectedPath = path;
    shell_.SelectedName = name;
    shell_.FileSelected = true;
  }
  // The 16 display rows as the viewer left them, checked while it waits.
  void ExpectLines(const std::vector<std::string>& lines) {
    // `lines` is captured by value: the check runs later, inside ViewFile, when a braced list
    // passed by the caller is already gone.
    pc_.Check([this, lines] {
      for (int i = 0; i < 16; ++i) {
        // Rows past the end of the list must be blank, so surplus output fails too. Padding to 77
        // covers columns 3 to 79.
        std::string want = i < static_cast<int>(lines.size()) ? lines[i] : "";
        want.resize(77, ' ');
        EXPECT_EQ(pc_.TextAt(6 + i, 3, 77), want) << "row " << 6 + i;
      }
    });
  }
};

TEST_F(ViewFileTest, NoDocumentEverChosen) {
  pc_.Check([&] { EXPECT_NE(pc_.ScreenDump().find("File *.* Not Assigned."), std::string::npos); })
      .Key(kKeyEsc);
  // Queued checks and keys have not run yet, so this is the untouched screen that must return once
  // the message is closed.
  std::string before = pc_.ScreenDump();
  ViewFile(shell_);
  EXPECT_EQ(pc_.ScreenDump(), before);
}

TEST_F(ViewFileTest, EmptyDocumentShowsTitleAndWaits) {
  Choose("empty.txt", "");
  pc_.Check([&] {
    std::string title = "Evaluation Sample of " + dir_.Path() + "/empty.txt";
    EXPECT_EQ(pc_.TextAt(5, 3, static_cast<int>(title.size())), title);
    EXPECT_EQ(pc_.AttrAt(5, 3), 0x1F);
    EXPECT_EQ(pc_.TextAt(2, 52, 14), " ESC=CONTINUE ");
    EXPECT_EQ(pc_.AttrAt(6, 3), 0x1E);
  });
  ExpectLines({});
  // The viewer answers 'x' with the single tone counted below and goes on waiting; Esc then ends
  // it.
  pc_.Key('x').Key(kKeyEsc);
  ViewFile(shell_);
  EXPECT_EQ(pc_.Tones(), 1);
  EXPECT_EQ(pc_.TextAt(2, 52, 14), " ESC=QUIT     ");
  EXPECT_EQ(pc_.CharAt(6, 3), '.');
}

TEST_F(ViewFileTest, LongTitleIsCutAndOnlyTheWorkAreaIsCleared) {
  // The 21 characters before the path plus a folder name of 70 already exceed 76, so the title is
  // cut however short the temporary folder's own path is.
  dir_.MakeDir(std::string(70, 'd'));
  std::string path = dir_.Write(std::string(70, 'd') + "/doc.txt", "word\r\n");
  shell_.SampleFile.Assign(path);
  shell_.SelectedPath = path;
  pc_.Check([&] {
       EXPECT_EQ(pc_.TextAt(5, 3, 77), ("Evaluation Sample of " + path).substr(0, 76) + " ");
       EXPECT_EQ(pc_.AttrAt(5, 78), shell_.screen.palette.LabelAttr);
       // The cleared area is columns 2 to 79 of rows 5 to 21; the dots around it must survive.
       for (int row = 5; row <= 21; ++row) {
         EXPECT_EQ(pc_.CharAt(row, 1), '.') << row;
         EXPECT_EQ(pc_.CharAt(row, 2), ' ') << row;
         EXPECT_EQ(pc_.CharAt(row, 79), ' ') << row;
         EXPECT_EQ(pc_.CharAt(row, 80), '.') << row;
       }
       EXPECT_EQ(pc_.TextAt(4, 1, 80), std::string(80, '.'));
       EXPECT_EQ(pc_.TextAt(22, 1, 80), std::string(80, '.'));
       EXPECT_EQ(pc_.TextAt(6, 2, 6), " word ");
       EXPECT_EQ(pc_.AttrAt(6, 3), shell_.screen.palette.SampleAttr);
     })
      .Key(kKeyEsc);
  ViewFile(shell_);
}

TEST_F(ViewFileTest, LongLineIsShownInPiecesOf76) {
  Choose("long.txt", std::string(200, 'x'));
  ExpectLines({std::string(76, 'x'), std::string(76, 'x'), std::string(48, 'x')});
  pc_.Key(kKeyEsc);
  ViewFile(shell_);
}

TEST_F(ViewFileTest, StopsAfterTheLineThatReaches100Words) {
  std::string content;
  for (int i = 1; i <= 40; ++i) {
    char line[32];
    std::snprintf(line, sizeof line, "a%02d bb cc\r\n", i);
    content += line;
  }
  Choose("forty.txt", content);
  std::vector<std::string> shown;
  for (int i = 1; i <= 16; ++i) {
    char line[32];
    std::snprintf(line, sizeof line, "a%02d bb cc", i);
    shown.push_back(line);
  }
  ExpectLines(shown);
  pc_.Key(kKeyEsc);
  ViewFile(shell_);
  // Line 34 ended at its CR: the next bytes are its LF and line 35.
  EXPECT_EQ(shell_.SampleFile.ReadChar(), '\n');
  EXPECT_EQ(shell_.SampleFile.ReadChar(), 'a');
  EXPECT_EQ(shell_.SampleFile.ReadChar(), '3');
  EXPECT_EQ(shell_.SampleFile.ReadChar(), '5');
}

TEST_F(ViewFileTest, ControlCharactersAndTabsAreRemoved) {
  // The literal is split after \x01 because the f of "four" is a hex digit and would otherwise
  // become part of the escape. The tab vanishes without leaving a space, hence "onetwo".
  Choose("tabs.txt",
         "one\ttwo three\r\n\x01"
         "four\x1f\r\n");
  ExpectLines({"onetwo three", "four"});
  pc_.Key(kKeyEsc);
  ViewFile(shell_);
}

// A line feed that follows no carriage return ends its line as a carriage
// return does, so a file with either kind of line end shows the same lines.
TEST_F(ViewFileTest, LineFeedsAloneEndLinesAsCarriageReturnsDo) {
  const std::vector<std::string> lines = {
      "Free and open for", "software designed to", "", "   indented", "last line"};
  for (const char* end : {"\n", "\r\n", "\r"}) {
    std::string content;
    for (const std::string& line : lines) content += line + end;
    Choose("lines.txt", content);
    ExpectLines(lines);
    pc_.Key(kKeyEsc);
    ViewFile(shell_);
  }
}

// Every character read counts towards the 76 of a line: a line feed that
// begins a line in a CR LF file counts there, so a long line breaks apart
// where the same line of an LF file does not.
TEST_F(ViewFileTest, WhereTheCarriageReturnChangesTheCount) {
  // In the LF file the 75 x's and their line feed make 76 characters, so the line stays whole. In
  // the CR LF file the line feed left over from "a" comes first, so the 76 are used up before the
  // carriage return, which then ends an empty line of its own.
  const std::string x75(75, 'x');
  Choose("lf.txt", "a\n" + x75 + "\nb\n");
  ExpectLines({"a", x75, "b"});
  pc_.Key(kKeyEsc);
  ViewFile(shell_);
  Choose("crlf.txt", "a\r\n" + x75 + "\r\nb\r\n");
  ExpectLines({"a", x75, "", "b"});
  pc_.Key(kKeyEsc);
  ViewFile(shell_);
}

TEST_F(ViewFileTest, AUtf8DocumentIsShownInCodePage437Characters) {
  // The 100 é take 200 bytes; counting bytes would break the line after 38 of them instead of 76.
  Choose("utf8.txt",
         "\xE2\x80\x9C"
         "Don\xE2\x80\x99t\xE2\x80\x9D \xE2\x80\x94 caf\xC3\xA9 \xE2\x80\xA6\n" +
             Repeat("\xC3\xA9", 100) + "\n");
  // The 76 characters of a line are characters, not bytes.
  ExpectLines({"\"Don't\" -- caf\x82 ...", std::string(76, '\x82'), std::string(24, '\x82')});
  pc_.Key(kKeyEsc);
  ViewFile(shell_);
}

TEST_F(ViewFileTest, EscWhileCollectingEndsAtOnce) {
  Choose("big.txt", std::string(5000, 'y'));
  std::string before = pc_.ScreenDump();
  // The Esc is already waiting when collection starts. It is the one key read, so the viewer must
  // not wait for a second one.
  pc_.type_ahead = true;
  pc_.Key(kKeyEsc);
  ViewFile(shell_);
  EXPECT_EQ(pc_.Overruns(), 0);
  EXPECT_EQ(pc_.KeysRead(), 1);
  EXPECT_EQ(pc_.TextAt(2, 52, 14), " ESC=QUIT     ");
  // A dumped row takes 81 characters, 80 cells and a line end, so row 6 starts at 5 * 81.
  EXPECT_EQ(pc_.TextAt(6, 1, 80), before.substr(5 * 81, 80));
}

TEST_F(ViewFileTest, HelpIsFollowedByBeep) {
  Choose("doc.txt", "Short text.\r\n");
  // The first Esc closes only the help window; the tone follows, the sample is still shown, and
  // the second Esc leaves the viewer.
  pc_.Extended(kScanF1)
      .Check([&] {
        EXPECT_EQ(pc_.TextAt(8, 16, 50), "    Stylar reads and evaluates the first 100 words");
        EXPECT_EQ(pc_.Tones(), 0);
      })
      .Key(kKeyEsc)
      .Check([&] {
        EXPECT_EQ(pc_.Tones(), 1);
        EXPECT_EQ(pc_.TextAt(6, 3, 11), "Short text.");
      })
      .Key(kKeyEsc);
  ViewFile(shell_);
}

TEST_F(ViewFileTest, DocumentGoneSinceChosen) {
  Choose("gone.txt", "text");
  std::remove((dir_.Path() + "/gone.txt").c_str());
  pc_.Check(
         [&] { EXPECT_NE(pc_.ScreenDump().find("File gone.txt Not Found!"), std::string::npos); })
      .Key(kKeyEsc);
  ViewFile(shell_);
  EXPECT_EQ(pc_.TextAt(2, 52, 14), " ESC=CONTINUE ");  // the viewer never opened
}

}  // namespace
}  // namespace stylar
