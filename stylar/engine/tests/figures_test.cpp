/*
 * Checks how raw counts become scores and names. DeriveFigures adjusts the syllables and works out
 * words per sentence and the percentage shares; RateSample turns these into three scores with
 * their names; NamesOf gives the names for one kind and score. The order matters, as RateSample
 * works on what DeriveFigures leaves. Some tests run both through Rate, others set the figures
 * directly to reach chosen table entries.
 */
#include "engine/figures.h"

#include <gtest/gtest.h>

namespace stylar {
namespace {

// Keeps the counts beside the figures because DeriveFigures changes both: the adjusted syllables
// are written back into the counts.
struct Rated {
  SampleCounts counts;
  SampleFigures figures;
};

Rated Rate(int words, int sentences, int syllables, int personal_words = 0,
           int personal_sentences = 0, int negative_words = 0, int negative_sentences = 0) {
  Rated rated;
  SampleCounts& c = rated.counts;
  c.Words = static_cast<int16_t>(words);
  c.Sentences = static_cast<int16_t>(sentences);
  c.Syllables = static_cast<int16_t>(syllables);
  c.PersonalWords = static_cast<int16_t>(personal_words);
  c.PersonalSentences = static_cast<int16_t>(personal_sentences);
  c.NegativeWords = static_cast<int16_t>(negative_words);
  c.NegativeSentences = static_cast<int16_t>(negative_sentences);
  DeriveFigures(c, rated.figures);
  // Syllables are read after DeriveFigures has replaced them: a raw 123 is rated as 127.
  RateSample(c.Syllables, rated.figures);
  return rated;
}

// The product is rounded half up, then held within 110 and 255: 150 gives 154.5 and so 155, 106
// gives 109.18 and is raised to 110, 250 gives 257.5 and is cut to 255.
TEST(DeriveFigures, AdjustsSyllablesByThreePerCentWithinBounds) {
  const struct {
    int raw, adjusted;
  } cases[] = {{123, 127}, {150, 155}, {50, 110}, {250, 255}, {106, 110}, {107, 110}, {108, 111}};
  for (const auto& c : cases) EXPECT_EQ(Rate(106, 14, c.raw).counts.Syllables, c.adjusted) << c.raw;
}

// Words per sentence drop their fraction, 106 / 14 = 7.57 giving 7, and stay within 1 and 36.
// Shares are percentages rounded half up: 4 of 14 sentences is 28.57, so 29. The personal word
// share stays within 1 and 30, the sentence share within 1 and 100. With no sentence to divide by,
// the two figures that need one take their upper limits, 36 and 100.
TEST(DeriveFigures, WordsPerSentenceAndSharesRoundHalfUpAndClamp) {
  const struct {
    int words, sentences, personal_words, personal_sentences;
    int per_sentence, word_share, sentence_share;
  } cases[] = {
      {106, 14, 4, 4, 7, 4, 29},
      {100, 2, 0, 0, 36, 1, 1},    // 50 words a sentence; no personal counts
      {120, 10, 9, 5, 12, 8, 50},  // 7.5 rounds up
      {120, 10, 8, 5, 12, 7, 50},  // 6.67
      {100, 1, 60, 3, 36, 30, 100},
      {100, 200, 1, 1, 1, 1, 1},   // less than one word a sentence still rates as 1
      {111, 0, 3, 1, 36, 3, 100},  // words counted in overflow alone, no sentence
  };
  for (const auto& c : cases) {
    const SampleFigures f =
        Rate(c.words, c.sentences, 130, c.personal_words, c.personal_sentences).figures;
    EXPECT_EQ(f.WordsPerSentence, c.per_sentence) << c.words << '/' << c.sentences;
    EXPECT_EQ(f.PersonalWordShare, c.word_share) << c.personal_words << '/' << c.words;
    EXPECT_EQ(f.PersonalSentenceShare, c.sentence_share)
        << c.personal_sentences << '/' << c.sentences;
  }
  // Negative words have a lower ceiling than personal ones: 40 of 106 is 37.7 per cent, held at 15
  // and not 30.
  EXPECT_EQ(Rate(106, 14, 123, 0, 0, 40, 3).figures.NegativeWordShare, 15);
}

// Each score moves with its own counts: four personal words raise interest from 10 to 32 and leave
// the others alone. Negativity runs downwards, from 90 with no negative word to 0 with twelve,
// whose share of 106 words is 11.
TEST(RateSample, ScoresAndNamesOfTheExamples) {
  const struct {
    const char* what;
    Rated rated;
    int ease, interest, negativity;
    const char *ease_rating, *ease_category, *interest_rating, *interest_category,
        *negativity_rating, *negativity_category;
  } cases[] = {
      {"plain sample",
       Rate(106, 14, 123),
       92,
       10,
       90,
       "Very Easy",
       "Comic Book Level",
       "Dull",
       "Scientific Level",
       "Affirmative",
       "Optimistic"},
      {"personal",
       Rate(106, 14, 123, 4, 4),
       92,
       32,
       90,
       "Very Easy",
       "Comic Book Level",
       "Interesting",
       "Trade Level",
       "Affirmative",
       "Optimistic"},
      {"negative",
       Rate(106, 14, 123, 0, 0, 4, 4),
       92,
       10,
       59,
       "Very Easy",
       "Comic Book Level",
       "Dull",
       "Scientific Level",
       "Affirmative",
       "Somewhat Negative"},
      {"12 negative words",
       Rate(106, 14, 123, 0, 0, 12, 5),
       92,
       10,
       0,
       "Very Easy",
       "Comic Book Level",
       "Dull",
       "Scientific Level",
       "Negative",
       "Cynical"},
  };
  for (const auto& c : cases) {
    const SampleFigures& f = c.rated.figures;
    EXPECT_EQ(f.EaseScore, c.ease) << c.what;
    EXPECT_EQ(f.InterestScore, c.interest) << c.what;
    EXPECT_EQ(f.NegativityScore, c.negativity) << c.what;
    EXPECT_EQ(f.EaseRating, c.ease_rating) << c.what;
    EXPECT_EQ(f.EaseCategory, c.ease_category) << c.what;
    EXPECT_EQ(f.InterestRating, c.interest_rating) << c.what;
    EXPECT_EQ(f.InterestCategory, c.interest_category) << c.what;
    EXPECT_EQ(f.NegativityRating, c.negativity_rating) << c.what;
    EXPECT_EQ(f.NegativityCategory, c.negativity_category) << c.what;
  }
}

// Rows stand on both sides of a step: with nine words a sentence, 175 syllables score 52 and 176
// score 46. Above 180 syllables sentence length no longer matters: 196 with 36 words and 210 with
// 12 both score 15.
TEST(RateSample, EaseTableAndTheClassEightReplacement) {
  const struct {
    int syllables, per_sentence, ease;
  } cases[] = {
      {127, 7, 92},  {128, 8, 90},  {175, 9, 52},  {176, 9, 46},  {180, 9, 46},
      {181, 9, 20},  {195, 3, 20},  {196, 36, 15}, {210, 12, 15}, {211, 1, 10},
      {225, 20, 10}, {226, 1, 5},   {255, 36, 5},  {150, 17, 66}, {151, 18, 56},
      {110, 36, 68}, {142, 22, 66}, {166, 29, 41}, {135, 30, 59},
  };
  for (const auto& c : cases) {
    SampleFigures f;
    f.WordsPerSentence = static_cast<int16_t>(c.per_sentence);
    // RateSample gives all three scores in one call, so the shares are set too, to the lowest
    // value DeriveFigures gives in the tests above.
    f.PersonalWordShare = f.PersonalSentenceShare = f.NegativeWordShare = f.NegativeSentenceShare =
        1;
    RateSample(c.syllables, f);
    EXPECT_EQ(f.EaseScore, c.ease) << c.syllables << " syllables, " << c.per_sentence;
  }
}

// One pair of shares is set for the personal and the negative figures, so each row checks both
// scores. Neither score is 100 less the other: 10 and 40 give 53 and 23. Neighbouring rows
// straddle a step, as interest is 90 at 15 and 80 but 72 at 14 and 79.
TEST(RateSample, ShareTableRowsAndColumns) {
  const struct {
    int word_share, sentence_share, interest, negativity;
  } cases[] = {
      {1, 1, 10, 90},
      {30, 100, 90, 0},
      {15, 80, 90, 0},
      {14, 79, 72, 0},
      {12, 60, 72, 0},
      {11, 59, 53, 0},
      {10, 40, 53, 23},
      {8, 39, 47, 29},
      {7, 20, 32, 44},
      {6, 19, 25, 50},
      {4, 100, 50, 40},
      {3, 80, 36, 53},
      {2, 50, 23, 65},
      {1, 61, 29, 71},
      {5, 0, 25, 65},
  };
  for (const auto& c : cases) {
    SampleFigures f;
    f.WordsPerSentence = 10;
    f.PersonalWordShare = f.NegativeWordShare = c.word_share;
    f.PersonalSentenceShare = f.NegativeSentenceShare = c.sentence_share;
    RateSample(150, f);
    EXPECT_EQ(f.InterestScore, c.interest) << c.word_share << ',' << c.sentence_share;
    EXPECT_EQ(f.NegativityScore, c.negativity) << c.word_share << ',' << c.sentence_share;
  }
}

// Rating and category change at different scores, so neither follows from the other. For reading
// ease, going from 91 to 90 changes the rating and keeps the category, while 82 to 81 does the
// reverse.
TEST(NamesOf, RatingAndCategoryBandsAreTheirOwn) {
  using K = EvaluationKind;
  const struct {
    K kind;
    int score;
    const char *rating, *category;
  } cases[] = {
      {K::ReadingEase, 100, "Very Easy", "Comic Book Level"},
      {K::ReadingEase, 91, "Very Easy", "Comic Book Level"},
      {K::ReadingEase, 90, "Easy", "Comic Book Level"},
      {K::ReadingEase, 82, "Easy", "Pulp Magazine Level"},
      {K::ReadingEase, 81, "Easy", "Time Magazine Level"},
      {K::ReadingEase, 71, "Fairly Easy", "Reader's Digest Level"},
      {K::ReadingEase, 61, "Standard", "Literary Level"},
      {K::ReadingEase, 51, "Fairly Difficult", "Scholarly Level"},
      {K::ReadingEase, 50, "Difficult", "Scholarly Level"},
      {K::ReadingEase, 31, "Difficult", "Pedantic Level"},
      {K::ReadingEase, 16, "Extremely Difficult", "Pedantic Level"},
      {K::ReadingEase, 15, "Ultra Difficult", "Ultra Pedantic Level"},
      {K::ReadingEase, 0, "Ultra Difficult", "Ultra Pedantic Level"},
      {K::HumanInterest, 10, "Dull", "Scientific Level"},
      {K::HumanInterest, 20, "Mildly Interesting", "Trade Level"},
      {K::HumanInterest, 40, "Interesting", "Digest Level"},
      {K::HumanInterest, 41, "Very Interesting", "Digest Level"},
      {K::HumanInterest, 60, "Very Interesting", "New Yorker Level"},
      {K::HumanInterest, 80, "Dramatic", "Soap Opera Level"},
      {K::Negativity, 100, "Affirmative", "Optimistic"},
      {K::Negativity, 85, "Affirmative", "Mostly Positive"},
      {K::Negativity, 59, "Affirmative", "Somewhat Negative"},
      {K::Negativity, 54, "Mildly Affirmitive", "Somewhat Negative"},
      {K::Negativity, 32, "Neutral", "Mostly Negative"},
      {K::Negativity, 20, "Mildly Negative", "Mostly Negative"},
      {K::Negativity, 15, "Mildly Negative", "Cynical"},
      {K::Negativity, 11, "Negative", "Cynical"},
  };
  for (const auto& c : cases) {
    const RatingNames names = NamesOf(c.kind, c.score);
    EXPECT_EQ(names.rating, c.rating) << int(c.kind) << ": " << c.score;
    EXPECT_EQ(names.category, c.category) << int(c.kind) << ": " << c.score;
  }
}

}  // namespace
}  // namespace stylar
