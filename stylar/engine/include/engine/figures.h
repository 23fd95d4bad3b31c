#pragma once
// Scores and ratings: the counts of a sample of 100 words or more turned into
// an adjusted syllable total, the words per sentence and four shares, then
// into three scores looked up in fixed tables, each with a rating and a
// category name.
#include "engine/engine_state.h"

namespace stylar {

// Adjusts `counts.Syllables` (3 per cent added, kept within 110..255) and
// writes WordsPerSentence (1..36) and the four shares (1..100, the word shares
// at most 30 and 15) into `figures`. Cannot fail: a sample without a counted
// sentence takes the longest sentence band and full sentence shares.
void DeriveFigures(SampleCounts& counts, SampleFigures& figures);

// The syllable class 1..8 of an adjusted total.
int SyllableClass(int syllables);

struct RatingNames {
  Text rating;
  Text category;
};
// The rating and the category of a score of `kind` (0..100), each from bands
// of its own tested from the top down.
RatingNames NamesOf(EvaluationKind kind, int score);

// The score, rating and category of `kind` among rated figures.
struct KindRating {
  int score;
  Text rating;
  Text category;
};
KindRating RatingOf(EvaluationKind kind, const SampleFigures& figures);

// Writes the three scores and the six names from the adjusted syllables and
// the figures of DeriveFigures.
void RateSample(int syllables, SampleFigures& figures);

}  // namespace stylar
