/*
 * Turns the raw counts of a sample into averages and percentages, looks up three scores in tables,
 * and names each score by the band it falls in. DeriveFigures must run before RateSample, which
 * uses the limited figures and the adjusted syllable count. It must run once per scan, since it
 * raises the syllable count in place and a second call would raise it again.
 */
#include "engine/figures.h"

#include <algorithm>

namespace stylar {

namespace {

// Rows: words per sentence up to 8, 9-11, 12-14, 15-17, 18-21, 22-25, 26-29,
// 30-36. Columns: the eight syllable classes.
constexpr int kEaseTable[8][8] = {
    {92, 90, 82, 76, 69, 62, 54, 48},
    {89, 86, 80, 73, 66, 60, 52, 46},
    {86, 82, 76, 70, 63, 56, 49, 43},
    {83, 79, 74, 66, 60, 54, 46, 40},
    {80, 76, 69, 63, 56, 50, 43, 36},
    {76, 72, 66, 59, 52, 46, 40, 32},
    {72, 68, 62, 56, 49, 41, 36, 28},
    {68, 65, 59, 52, 46, 39, 32, 25},
};
constexpr int kSentenceRowTop[8] = {8, 11, 14, 17, 21, 25, 29, 36};
// Tops are inclusive: 134 syllables are in class 2 and 135 in class 3.
constexpr int kClassTop[8] = {127, 134, 142, 150, 158, 166, 175, 255};

// Rows A to E, columns 1 to 5; shared by human interest and negativity.
constexpr int kShareTable[5][5] = {
    {90, 85, 79, 71, 65},
    {78, 72, 65, 59, 53},
    {65, 59, 53, 47, 40},
    {50, 44, 38, 32, 25},
    {36, 29, 23, 17, 10},
};

// Both ends belong to the band.
struct Band {
  int low, high;
  const char* name;
};

// Each list is tested from the top down; the first band holding the score wins.
constexpr Band kEaseRatings[] = {
    {91, 100, "Very Easy"},
    {81, 90, "Easy"},
    {71, 80, "Fairly Easy"},
    {61, 70, "Standard"},
    {51, 60, "Fairly Difficult"},
    {31, 50, "Difficult"},
    {16, 30, "Extremely Difficult"},
    {0, 15, "Ultra Difficult"},
};
// These bands are cut at other scores than the ratings: an ease score of 90 is rated "Easy" but
// already has the top category.
constexpr Band kEaseCategories[] = {
    {90, 100, "Comic Book Level"},
    {82, 89, "Pulp Magazine Level"},
    {72, 81, "Time Magazine Level"},
    {62, 71, "Reader's Digest Level"},
    {52, 61, "Literary Level"},
    {42, 51, "Scholarly Level"},
    {32, 41, "Scientific Level"},
    {16, 31, "Pedantic Level"},
    {0, 15, "Ultra Pedantic Level"},
};
constexpr Band kInterestRatings[] = {
    {0, 10, "Dull"},
    {11, 20, "Mildly Interesting"},
    {21, 40, "Interesting"},
    {41, 60, "Very Interesting"},
    {61, 100, "Dramatic"},
};
constexpr Band kInterestCategories[] = {
    {0, 19, "Scientific Level"},
    {20, 39, "Trade Level"},
    {40, 59, "Digest Level"},
    {60, 79, "New Yorker Level"},
    {80, 100, "Soap Opera Level"},
};
// A high negativity score means little negativity, so the affirmative names are at the top of the
// scale.
constexpr Band kNegativityRatings[] = {
    {55, 100, "Affirmative"},
    {33, 54, "Mildly Affirmitive"},
    {21, 32, "Neutral"},
    {12, 20, "Mildly Negative"},
    {0, 11, "Negative"},
};
constexpr Band kNegativityCategories[] = {
    {86, 100, "Optimistic"},
    {66, 85, "Mostly Positive"},
    {46, 65, "Somewhat Negative"},
    {16, 45, "Mostly Negative"},
    {0, 15, "Cynical"},
};

// Taking the array by reference keeps its length, so lists of different lengths share this search.
template <std::size_t N>
Text BandName(const Band (&bands)[N], int score) {
  for (const Band& band : bands) {
    if (score >= band.low && score <= band.high) return band.name;
  }
  // A score outside every band gets an empty name.
  return Text();
}

// 100 x count / base, an exact half rounded up; 0 for no count. A base of 0
// under a count (no sentence counted) is a full share.
int Share(int count, int base) {
  if (count <= 0) return 0;
  if (base <= 0) return 100;
  // Doubling both sides rounds in whole numbers: 1 of 8 is 12.5 percent, and (200 + 8) / 16 gives
  // 13.
  return (200 * count + base) / (2 * base);
}

// The row comes from the percentage of personal words, with 0 for the highest share.
int InterestRow(int share) {
  if (share >= 15) return 0;
  if (share >= 12) return 1;
  if (share >= 8) return 2;
  if (share >= 4) return 3;
  return 4;
}

// Column from a sentence share, 80-100 first: 0 for the highest band.
int HighShareColumn(int share) {
  if (share >= 80) return 0;
  if (share >= 60) return 1;
  if (share >= 40) return 2;
  if (share >= 20) return 3;
  return 4;
}

}  // namespace

// The class counts from 1, so table lookups subtract 1. Anything above the last top still falls in
// class 8.
int SyllableClass(int syllables) {
  for (int k = 0; k < 8; ++k) {
    if (syllables <= kClassTop[k]) return k + 1;
  }
  return 8;
}

void DeriveFigures(SampleCounts& counts, SampleFigures& figures) {
  // Adds 3 percent, with a half rounded up: 150 becomes 150 + 500 / 100 = 155.
  int syllables = counts.Syllables + (3 * counts.Syllables + 50) / 100;
  // The adjusted count is written back, so the reading ease comment quotes this number and not the
  // one scanned.
  counts.Syllables = static_cast<int16_t>(std::clamp(syllables, 110, 255));

  // Words can reach 100 in sentences made only of overflow (a first part of
  // bare carriage returns) without a sentence being counted: no division by 0.
  int per_sentence = counts.Sentences > 0 ? counts.Words / counts.Sentences : 36;
  // The division drops the fraction: 100 words in 7 sentences give 14. With no sentence counted,
  // the 36 selects the row of the longest sentences.
  figures.WordsPerSentence = static_cast<int16_t>(std::clamp(per_sentence, 1, 36));

  // The lower limit makes a sample without personal words show 1 percent. The upper limit does not
  // alter the score, because the top row starts at 15.
  figures.PersonalWordShare = std::clamp(Share(counts.PersonalWords, counts.Words), 1, 30);
  figures.PersonalSentenceShare =
      std::clamp(Share(counts.PersonalSentences, counts.Sentences), 1, 100);
  figures.NegativeWordShare = std::clamp(Share(counts.NegativeWords, counts.Words), 1, 15);
  figures.NegativeSentenceShare =
      std::clamp(Share(counts.NegativeSentences, counts.Sentences), 1, 100);
}

void RateSample(int syllables, SampleFigures& figures) {
  const int syllable_class = SyllableClass(syllables);
  // An average of 16 words passes the tops 8, 11 and 14 and stops at 17, which is row 3. The
  // search cannot go beyond row 7, the last of the table.
  int row = 0;
  while (row < 7 && figures.WordsPerSentence > kSentenceRowTop[row]) ++row;
  int ease = kEaseTable[row][syllable_class - 1];
  // The last class is wide, so above 180 syllables fixed scores replace the table value whatever
  // the sentence length: 181 to 195 give 20, and above 225 gives 5. From 176 to 180 the table
  // value stands.
  if (syllable_class == 8) {
    if (syllables > 225) {
      ease = 5;
    } else if (syllables > 210) {
      ease = 10;
    } else if (syllables > 195) {
      ease = 15;
    } else if (syllables > 180) {
      ease = 20;
    }
  }
  figures.EaseScore = static_cast<int16_t>(ease);

  // For example, 10 percent personal words select row 2 and 30 percent personal sentences column
  // 3, which gives 47.
  figures.InterestScore =
      static_cast<int16_t>(kShareTable[InterestRow(figures.PersonalWordShare)]
                                      [HighShareColumn(figures.PersonalSentenceShare)]);

  const int negative_words = figures.NegativeWordShare;
  // From 11 percent on, the score drops to 0 without the table, whose lowest entry is 10.
  if (negative_words >= 11) {
    figures.NegativityScore = 0;
  } else {
    const int negative_row = negative_words <= 1   ? 0
                             : negative_words <= 3 ? 1
                             : negative_words <= 5 ? 2
                             : negative_words <= 7 ? 3
                                                   : 4;
    // Sentence shares run the other way here: 0-19 is the first column.
    const int negative_column = 4 - HighShareColumn(figures.NegativeSentenceShare);
    // For example, 4 percent negative words select row 2 and 30 percent negative sentences column
    // 1, which gives 59.
    figures.NegativityScore = static_cast<int16_t>(kShareTable[negative_row][negative_column]);
  }

  // The names are looked up from the stored scores, so this has to follow all the score
  // assignments.
  RatingNames names = NamesOf(EvaluationKind::ReadingEase, figures.EaseScore);
  figures.EaseRating = names.rating;
  figures.EaseCategory = names.category;
  names = NamesOf(EvaluationKind::HumanInterest, figures.InterestScore);
  figures.InterestRating = names.rating;
  figures.InterestCategory = names.category;
  names = NamesOf(EvaluationKind::Negativity, figures.NegativityScore);
  figures.NegativityRating = names.rating;
  figures.NegativityCategory = names.category;
}

RatingNames NamesOf(EvaluationKind kind, int score) {
  switch (kind) {
    case EvaluationKind::ReadingEase:
      return {BandName(kEaseRatings, score), BandName(kEaseCategories, score)};
    case EvaluationKind::HumanInterest:
      return {BandName(kInterestRatings, score), BandName(kInterestCategories, score)};
    // Negativity leaves the switch and is answered by the final return, so every path returns a
    // value.
    case EvaluationKind::Negativity: break;
  }
  return {BandName(kNegativityRatings, score), BandName(kNegativityCategories, score)};
}

// Reads back what RateSample stored and computes nothing, so it is meaningful only after rating.
KindRating RatingOf(EvaluationKind kind, const SampleFigures& f) {
  switch (kind) {
    case EvaluationKind::ReadingEase: return {f.EaseScore, f.EaseRating, f.EaseCategory};
    case EvaluationKind::HumanInterest:
      return {f.InterestScore, f.InterestRating, f.InterestCategory};
    case EvaluationKind::Negativity: break;
  }
  return {f.NegativityScore, f.NegativityRating, f.NegativityCategory};
}

}  // namespace stylar
