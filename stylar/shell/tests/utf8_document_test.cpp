// Documents in UTF-8 evaluated as the PC would have evaluated the same text
// typed on it: typographic marks as a typist wrote them, every count in code
// page 437 characters, and only the sample (and the 64 KiB that decide the
// reading) read.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "document/sample_file_source.h"
#include "engine/evaluate_sample.h"
#include "engine/figures.h"
#include "shell/evaluate.h"
#include "suite_test/temp_folder.h"
#include "support/fakes.h"
#include "support/repeat.h"
#include "toolkit/toolkit.h"

namespace stylar {
namespace {

// The same prose with typographic marks in UTF-8, and as a typist wrote it.
const std::string kTypographic =
    "\xE2\x80\x9CWe don\xE2\x80\x99t know,\xE2\x80\x9D my mother said\xE2\x80\xA6 "
    "It wasn\xE2\x80\x99t late \xE2\x80\x94 the well-kept garden was quiet. "
    "Nobody came; the\xC2\xA0road lay empty \xE2\x80\x93 and I\xE2\x80\x99m glad of it. "
    "Did you see the lamps? They were lit along the street, one by one, all the way home. "
    "Father bought bread for the morning, and we walked back slowly under the trees. "
    "The boats came in at dusk. My brother counted them aloud; he always did. "
    "You can\xE2\x80\x99t tell what the sea will do. We never knew. It lay calm that night. "
    "In the morning the boats went out again before the sun was up, and the gulls "
    "followed them \xE2\x80\x98"
    "far out\xE2\x80\x99 over the grey water.\n";
const std::string kTypewritten =
    "\"We don't know,\" my mother said... "
    "It wasn't late -- the well-kept garden was quiet. "
    "Nobody came; the road lay empty - and I'm glad of it. "
    "Did you see the lamps? They were lit along the street, one by one, all the way home. "
    "Father bought bread for the morning, and we walked back slowly under the trees. "
    "The boats came in at dusk. My brother counted them aloud; he always did. "
    "You can't tell what the sea will do. We never knew. It lay calm that night. "
    "In the morning the boats went out again before the sun was up, and the gulls "
    "followed them 'far out' over the grey water.\n";

// One evaluation through the program's own document input.
struct Evaluation {
  SampleOutcome outcome;
  EngineState engine;
};

class Utf8DocumentTest : public ::testing::Test {
 protected:
  Evaluation EvaluateFile(const std::string& path, EvaluationKind kind) {
    IoResult io;
    TextFile file(io, files_);
    file.Assign(path);
    EXPECT_TRUE(file.Reset()) << path;
    SampleFileSource source(file);
    Evaluation result;
    result.outcome = EvaluateSample(result.engine, kind, source);
    return result;
  }

  FaultyFileSystem files_;
  suite_test::TempFolder scratch_;
};

void ExpectSameCounts(const SampleCounts& a, const SampleCounts& b, const std::string& what) {
  EXPECT_EQ(a.Words, b.Words) << what;
  EXPECT_EQ(a.Sentences, b.Sentences) << what;
  EXPECT_EQ(a.Syllables, b.Syllables) << what;
  EXPECT_EQ(a.PersonalWords, b.PersonalWords) << what;
  EXPECT_EQ(a.PersonalSentences, b.PersonalSentences) << what;
  EXPECT_EQ(a.NegativeWords, b.NegativeWords) << what;
  EXPECT_EQ(a.NegativeSentences, b.NegativeSentences) << what;
  EXPECT_EQ(a.Rejected, b.Rejected) << what;
}

TEST_F(Utf8DocumentTest, ACurlyApostropheMakesNoDifferentWord) {
  const std::string sentence = "I don\xE2\x80\x99t see it. ";
  const std::string utf8 = scratch_.Write("utf8.txt", Repeat(sentence, 30));
  // One stray byte early: the whole document reads as code page 437, and
  // "don’t" falls apart.
  const std::string cp437 = scratch_.Write("cp437.txt", "\xE9. " + Repeat(sentence, 30));
  const Evaluation curly = EvaluateFile(utf8, EvaluationKind::Negativity);
  ASSERT_EQ(curly.outcome, SampleOutcome::kRated);
  EXPECT_EQ(curly.engine.counts.NegativeWords, 24);
  EXPECT_EQ(curly.engine.counts.NegativeSentences, 24);
  const Evaluation bytes = EvaluateFile(cp437, EvaluationKind::Negativity);
  ASSERT_EQ(bytes.outcome, SampleOutcome::kRated);
  EXPECT_EQ(bytes.engine.counts.NegativeWords, 0);
}

TEST_F(Utf8DocumentTest, TypographicAndTypewrittenCopiesGiveTheSameThreeReports) {
  const std::string utf8 = scratch_.Write("utf8/prose.txt", kTypographic);
  const std::string ascii = scratch_.Write("ascii/prose.txt", kTypewritten);
  for (EvaluationKind kind :
       {EvaluationKind::ReadingEase, EvaluationKind::HumanInterest, EvaluationKind::Negativity}) {
    const Evaluation a = EvaluateFile(utf8, kind);
    const Evaluation b = EvaluateFile(ascii, kind);
    const std::string what = "kind " + std::to_string(static_cast<int>(kind));
    ASSERT_EQ(a.outcome, SampleOutcome::kRated) << what;
    ASSERT_EQ(b.outcome, SampleOutcome::kRated) << what;
    ExpectSameCounts(a.engine.counts, b.engine.counts, what);
    const KindRating ra = RatingOf(kind, a.engine.figures);
    const KindRating rb = RatingOf(kind, b.engine.figures);
    EXPECT_EQ(ra.score, rb.score) << what;
    EXPECT_EQ(ra.rating, rb.rating) << what;
    EXPECT_EQ(ra.category, rb.category) << what;
    ASSERT_EQ(a.engine.comment.CommentLineCount, b.engine.comment.CommentLineCount) << what;
    for (int i = 0; i < a.engine.comment.CommentLineCount; ++i)
      EXPECT_EQ(a.engine.comment.CommentLines[i], b.engine.comment.CommentLines[i]) << what;
  }
}

// The three reports as the screen draws them.
TEST_F(Utf8DocumentTest, TheReportScreensAgreeToo) {
  const std::string paths[] = {scratch_.Write("utf8/prose.txt", kTypographic),
                               scratch_.Write("ascii/prose.txt", kTypewritten)};
  std::string reports[2];
  for (int k = 0; k < 2; ++k) {
    ScriptedConsole pc;
    ShellState shell(pc, files_);
    ChoosePalette(shell.screen, 8);
    EngineState engine;
    shell.SelectedPath = paths[k];
    shell.SelectedName = "prose.txt";
    shell.SampleFile.Assign(paths[k]);
    shell.FileSelected = shell.SampleFile.Reset();
    for (EvaluationKind kind :
         {EvaluationKind::ReadingEase, EvaluationKind::HumanInterest, EvaluationKind::Negativity}) {
      pc.Check([&] {
          for (int row = 6; row <= 21; ++row) reports[k] += pc.RowText(row) + "\n";
        }).Key(kKeyEsc);
      Evaluate(shell, engine, kind);
    }
    EXPECT_TRUE(pc.ScriptDone());
  }
  EXPECT_EQ(reports[0], reports[1]);
  EXPECT_NE(reports[0].find("prose.txt Approximate Negativity"), std::string::npos);
}

// A sentence of more than 252 characters whose 252nd character is "é", two
// bytes in UTF-8: the sentence is cut by characters, as its code page 437
// copy (82h) is.
TEST_F(Utf8DocumentTest, ASequenceAcrossTheSentencesBoundaryCountsAsOneCharacter) {
  std::string head;
  while (head.size() < 250) head += "word ";
  head.resize(251);  // ends in the middle of a word
  const std::string rest = " and then some more words to end it. ";
  const std::string tail = Repeat("We see the cat go. ", 25);
  const std::string utf8 = scratch_.Write("utf8.txt", head + "\xC3\xA9" + rest + tail);
  const std::string cp437 = scratch_.Write("cp437.txt", head + "\x82" + rest + tail);
  for (EvaluationKind kind : {EvaluationKind::ReadingEase, EvaluationKind::HumanInterest}) {
    const Evaluation a = EvaluateFile(utf8, kind);
    const Evaluation b = EvaluateFile(cp437, kind);
    EXPECT_EQ(a.outcome, b.outcome);
    ExpectSameCounts(a.engine.counts, b.engine.counts, "twins");
    EXPECT_EQ(RatingOf(kind, a.engine.figures).score, RatingOf(kind, b.engine.figures).score);
  }
}

// A document of 1 GiB (sparse: prose, then nothing but zeros) is read only
// as far as its sample goes, and the 64 KiB that decide it is UTF-8.
TEST_F(Utf8DocumentTest, AHugeDocumentIsReadOnlyAsFarAsItsSample) {
  for (const std::string& prose : {kTypographic, kTypewritten}) {
    const std::string path = scratch_.Write("huge.txt", prose + prose);
    std::filesystem::resize_file(path, std::uintmax_t{1} << 30);
    const long before = files_.BytesRead();
    const Evaluation e = EvaluateFile(path, EvaluationKind::ReadingEase);
    EXPECT_EQ(e.outcome, SampleOutcome::kRated);
    const long read = files_.BytesRead() - before;
    EXPECT_LE(read, prose == kTypographic ? 64 * 1024 + 4096 : 4096) << read;
  }
}

}  // namespace
}  // namespace stylar
