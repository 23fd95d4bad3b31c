// The viewer's collection through the program's own document input (the
// text file's blocks, blank lines taken in bulk) against the plain reading
// of the same document, one character at a time.
#include <gtest/gtest.h>

#include <string>

#include "mixed_documents.h"
#include "plain_reading.h"
#include "shell/collect_sample.h"
#include "shell/view_file.h"
#include "suite_test/temp_folder.h"
#include "support/fakes.h"
#include "toolkit/toolkit.h"

namespace stylar {
namespace {

// What one collection left: its result, its counts, the 16 rows (with how
// many cells from column 3 a line was written in) and the character the
// file reads next.
std::string Describe(bool complete, int64_t lines, int words, const std::string (&rows)[16],
                     const int (&written)[16], int next) {
  std::string out = std::string(complete ? "complete" : "ended by a read error") + ", " +
                    std::to_string(lines) + " lines, " + std::to_string(words) + " words, next " +
                    std::to_string(next) + "\n";
  for (int i = 0; i < 16; ++i) out += "|" + rows[i] + "| " + std::to_string(written[i]) + "\n";
  return out;
}

// The display rows as the plain reading would have written them.
std::string PlainDescription(const PlainText& text) {
  const PlainSample plain = PlainView(text);
  std::string rows[16];
  int written[16];
  for (int i = 0; i < 16; ++i) {
    written[i] = static_cast<int>(plain.shown[i].size());
    rows[i] = plain.shown[i];
    rows[i].resize(78, ' ');
  }
  const bool more =
      plain.complete && plain.position < text.chars.size() && text.chars[plain.position] != 26;
  const int next = more ? static_cast<uint8_t>(text.chars[plain.position]) : -1;
  return Describe(plain.complete, plain.lines, plain.words, rows, written, next);
}

// The collection of the file at `path` on a fresh headless PC, its reads
// failing once `fails_after` bytes have been read (-1: never).
std::string CollectedDescription(const std::string& path, long fails_after) {
  ScriptedConsole pc;
  pc.Key(kKeyEsc);  // for the message of a read error
  FaultyFileSystem files;
  files.read_fails_after = fails_after;
  ShellState shell(pc, files);
  ChoosePalette(shell.screen, 8);
  shell.SampleFile.Assign(path);
  EXPECT_TRUE(shell.SampleFile.Reset());
  SampleTally tally;
  const bool complete = CollectSample(shell, tally);
  std::string rows[16];
  int written[16] = {};
  for (int i = 0; i < 16; ++i) {
    rows[i] = pc.TextAt(6 + i, 3, 78);
    while (written[i] < 78 && pc.AttrAt(6 + i, 3 + written[i]) == shell.screen.palette.SampleAttr)
      ++written[i];
  }
  const int next = complete && !shell.SampleFile.AtEnd() ? shell.SampleFile.ReadChar() : -1;
  return Describe(complete, tally.lines, tally.words, rows, written, next);
}

class ViewSameness : public ::testing::Test {
 protected:
  void ExpectSameCollection(const std::string& bytes, const std::string& what) {
    const std::string path = dir_.Write("doc.txt", bytes);
    ASSERT_EQ(CollectedDescription(path, -1), PlainDescription(PlainText{DecodedText(bytes)}))
        << what;
  }

  suite_test::TempFolder dir_;
};

TEST_F(ViewSameness, DegenerateDocuments) {
  const std::vector<std::string> docs = DegenerateDocuments();
  for (std::size_t i = 0; i < docs.size(); ++i) {
    ExpectSameCollection(docs[i], "degenerate document " + std::to_string(i));
  }
}

TEST_F(ViewSameness, RandomDocuments) {
  DocumentMaker maker(1989);
  for (int i = 0; i < 150; ++i) {
    ExpectSameCollection(maker.Make(5 + i % 60), "random document " + std::to_string(i));
  }
}

TEST_F(ViewSameness, ReadErrorsAtEveryPosition) {
  std::string lines;
  for (int i = 0; i < 17; ++i) lines += "ab c\n";
  const std::string docs[] = {
      lines + std::string(40, '\n') + " \t\r\n\r\n \x01\r\r\n" + std::string(80, ' ') +
          "\nwords at the end",
      "\xE2\x80\x9C"
      "caf\xC3\xA9\xE2\x80\x9D\r\n" +
          lines + "\xC2\xA0\r\n\xEF\xBB\xBF\n\n" + std::string(76, 'x') + "\n\x1A" + "after",
  };
  for (const std::string& bytes : docs) {
    const std::string path = dir_.Write("failing.txt", bytes);
    for (long n = 0; n <= static_cast<long>(bytes.size()); ++n) {
      ASSERT_EQ(CollectedDescription(path, n),
                PlainDescription(PlainText{DecodedText(bytes.substr(0, n)), true}))
          << "read error after byte " << n;
    }
  }
}

// A user who starts typing once the 16th line is on the screen, while the
// blank lines after it are taken in bulk.
class TypistAfterSixteenLines : public ScriptedConsole {
 public:
  bool KeyWaiting() override { return CharAt(21, 3) != ' ' && HeadlessConsole::KeyWaiting(); }
};

class ViewKeys : public ::testing::Test {
 protected:
  ViewKeys() : shell_(pc_, PosixFileSystem()) {
    ChoosePalette(shell_.screen, 8);
    std::string doc;
    for (int i = 1; i <= 16; ++i) doc += "line " + std::to_string(i) + "\n";
    const std::string path = dir_.Write("blank.txt", doc + std::string(300000, '\n') + "end");
    shell_.SampleFile.Assign(path);
    shell_.SelectedPath = path;
  }

  suite_test::TempFolder dir_;
  TypistAfterSixteenLines pc_;
  ShellState shell_;
};

// Each key typed during the blank lines is taken there, as a poll before
// each of their characters would take it: none is left to beep at.
TEST_F(ViewKeys, KeysTypedDuringBlankLinesAreTakenThere) {
  for (int i = 0; i < 1000; ++i) pc_.Key('a');
  pc_.Key(kKeyEsc);
  ViewFile(shell_);
  EXPECT_EQ(pc_.KeysRead(), 1001);
  EXPECT_EQ(pc_.Tones(), 0);
  EXPECT_EQ(pc_.Overruns(), 0);
}

TEST_F(ViewKeys, EscDuringBlankLinesEndsTheCollectionAtOnce) {
  pc_.Key(kKeyEsc);
  ASSERT_TRUE(shell_.SampleFile.Reset());
  SampleTally tally;
  EXPECT_FALSE(CollectSample(shell_, tally));
  EXPECT_LT(tally.lines, 300000 / 2) << "the blank lines were not read to their end";
  EXPECT_EQ(pc_.KeysRead(), 1);
}

}  // namespace
}  // namespace stylar
