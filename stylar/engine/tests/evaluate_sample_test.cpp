/*
 * Runs whole evaluations over documents held in strings and checks the outcome together with the
 * counts, figures and comment lines left in the EngineState. The source can be told to answer a
 * chosen poll with Esc or to fail a chosen read, so the ways of failing need no keyboard or file.
 */
#include "engine/evaluate_sample.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/figures.h"
#include "scanned_document.h"
#include "string_source.h"

namespace stylar {
namespace {

// 25 x 5 = 125 words: the 20th sentence reaches 100 and ends the scan with text to spare.
const std::string kSimpleProse = Repeat("we see the cat go. ", 25);

TEST(EvaluateSample, RatesASampleOf100WordsWithNoScreen) {
  EngineState engine;
  StringSource source(kSimpleProse);
  EXPECT_EQ(EvaluateSample(engine, EvaluationKind::ReadingEase, source), SampleOutcome::kRated);
  EXPECT_EQ(engine.counts.Words, 100);
  EXPECT_EQ(engine.counts.Sentences, 20);
  // The scan alone counts 19 x 5 = 95, because the sentence that reaches 100 words adds no
  // syllables.
  EXPECT_EQ(engine.counts.Syllables, 110);  // adjusted
  const KindRating rating = RatingOf(EvaluationKind::ReadingEase, engine.figures);
  EXPECT_EQ(rating.score, 92);
  EXPECT_EQ(rating.rating, "Very Easy");
  EXPECT_EQ(rating.category, "Comic Book Level");
  ASSERT_EQ(engine.comment.CommentLineCount, 6);
  EXPECT_EQ(engine.comment.CommentLines[0],
            "   The 100 word sample contained 20 sentences and 110 syllables, ");
}

TEST(EvaluateSample, EachWayOfFailingHasItsOutcome) {
  const struct {
    const char* what;
    std::string document;
    // The number of the poll or read to act on; -1 where the case wants none.
    long esc_poll, fail_read;
    SampleOutcome outcome;
  } cases[] = {
      {"empty", "", -1, -1, SampleOutcome::kTooShort},
      {"short", "Only a few words here.", -1, -1, SampleOutcome::kTooShort},
      {"two Ctrl-Z end the data",
       "we see. \x1a\x1a" + kSimpleProse,
       -1,
       -1,
       SampleOutcome::kTooShort},
      {"no punctuation", Repeat("no end ", 30), -1, -1, SampleOutcome::kRejected},
      {"Esc at once", kSimpleProse, 1, -1, SampleOutcome::kTooShort},
      {"a read failure", kSimpleProse, -1, 30, SampleOutcome::kTooShort},
  };
  for (const auto& c : cases) {
    EngineState engine;
    StringSource source(c.document);
    source.EscAtPoll(c.esc_poll).FailAtRead(c.fail_read);
    EXPECT_EQ(EvaluateSample(engine, EvaluationKind::HumanInterest, source, source.Poll()),
              c.outcome)
        << c.what;
    EXPECT_EQ(engine.comment.CommentLineCount, 0) << c.what;
    // The failure is still pending afterwards, for the caller to collect.
    EXPECT_EQ(source.FailuresLeft(), c.fail_read > 0 ? 1 : 0) << c.what;
  }
}

TEST(EvaluateSample, ANewEvaluationStartsFromClearedRecords) {
  EngineState engine;
  StringSource rejected(Repeat("no end ", 30));
  // The same engine is used twice: a StopScan carried over from this refusal would end the second
  // scan before it counted a sentence.
  ASSERT_EQ(EvaluateSample(engine, EvaluationKind::Negativity, rejected), SampleOutcome::kRejected);
  StringSource prose(kSimpleProse);
  EXPECT_EQ(EvaluateSample(engine, EvaluationKind::Negativity, prose), SampleOutcome::kRated);
  EXPECT_EQ(engine.counts.Words, 100);
  EXPECT_EQ(RatingOf(EvaluationKind::Negativity, engine.figures).rating, "Affirmative");
}

}  // namespace
}  // namespace stylar
