/*
 * Checks the wording that goes with a rating and how it is wrapped. The ComposeComment tests fill
 * SampleCounts and SampleFigures by hand, so no text is scanned. The call puts the pieces of
 * wording in CommentParts and the same wording, cut to the width, in CommentLines, with
 * CommentLineCount telling how many lines are in use. The WrapComment test sets the parts itself,
 * to try the cutting alone.
 */
#include "engine/comment.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/figures.h"

namespace stylar {
namespace {

// Copies just the lines in use; entries of CommentLines past CommentLineCount are no part of the
// comment.
std::vector<Text> Lines(const EvaluationComment& comment) {
  return {comment.CommentLines.begin(), comment.CommentLines.begin() + comment.CommentLineCount};
}

std::vector<std::size_t> Lengths(const std::vector<Text>& lines) {
  std::vector<std::size_t> lengths;
  for (const Text& line : lines) lengths.push_back(line.size());
  return lengths;
}

TEST(ComposeComment, ReadingEaseWrapsIntoSixLines) {
  SampleCounts counts;
  counts.Sentences = 14;
  counts.Syllables = 127;
  SampleFigures figures;
  figures.WordsPerSentence = 7;
  figures.EaseScore = 92;
  figures.EaseRating = "Very Easy";
  figures.EaseCategory = "Comic Book Level";
  EvaluationComment comment;
  ComposeComment(EvaluationKind::ReadingEase, counts, figures, comment);
  const auto lines = Lines(comment);
  EXPECT_EQ(Lengths(lines), (std::vector<std::size_t>{65, 67, 68, 65, 66, 34}));
  // A line keeps the blank it is cut after, and that blank counts towards its length: 64
  // characters and one blank make 65.
  EXPECT_EQ(lines[0], "   The 100 word sample contained 14 sentences and 127 syllables, ");
  EXPECT_EQ(lines[2], comment.CommentParts[2]);  // part 3 whole, exactly 68
  EXPECT_TRUE(lines[3].ends_with("To target ")) << lines[3];
  EXPECT_EQ(lines[5], "complex words with more syllables.");
}

// Lines are filled across the joint of two parts. Part 1 ends in "and 1", 53 characters with its
// leading blanks; " negative " from the next part brings the line to 63. "sentence" would make it
// 71, so the cut falls before that word.
TEST(ComposeComment, NegativityInTheSingularWrapsIntoSevenLines) {
  SampleCounts counts;
  counts.NegativeWords = 1;
  counts.NegativeSentences = 1;
  SampleFigures figures;
  figures.NegativityScore = 20;
  figures.NegativityRating = "Mildly Negative";
  figures.NegativityCategory = "Mostly Negative";
  EvaluationComment comment;
  ComposeComment(EvaluationKind::Negativity, counts, figures, comment);
  const auto lines = Lines(comment);
  EXPECT_EQ(Lengths(lines), (std::vector<std::size_t>{63, 63, 62, 62, 62, 67, 16}));
  EXPECT_EQ(lines[0], "  The 100 word sample contained 1 negative word and 1 negative ");
  EXPECT_EQ(lines[6], "like 'don't go.'");
}

// Counts of 0 and 2 take the plural, 1 the singular. The advice turns at 50 for interest and ease
// and at 65 for negativity, so the rows stand in pairs, one on each side of the step.
TEST(ComposeComment, PluralsAndAdviceFollowTheCountsAndScores) {
  using K = EvaluationKind;
  const struct {
    K kind;
    int score, count;
    const char* first_part;
    const char* advice;
  } cases[] = {
      {K::HumanInterest,
       49,
       0,
       "  The 100 word sample contained 0 personal words and ",
       "  To increase reader interest, use more first, second, and "},
      {K::HumanInterest,
       50,
       1,
       "  The 100 word sample contained 1 personal word and ",
       "  To reduce dramatic slant, use fewer first, second, and third "},
      {K::ReadingEase,
       49,
       0,
       nullptr,
       "  To increase readablity, break sentences into fewer and simpler "},
      {K::ReadingEase,
       50,
       0,
       nullptr,
       "  To target an audience of greater sophistication, compound "},
      {K::Negativity,
       64,
       2,
       "  The 100 word sample contained 2 negative words and 2",
       "Reduce negativity by substituting words like 'disinterested' "},
      {K::Negativity,
       65,
       0,
       "  The 100 word sample contained 0 negative words and 0",
       "This is at or above the "},
  };
  for (const auto& c : cases) {
    SampleCounts counts;
    // The count goes into the word and sentence fields of both kinds, and the score into all three
    // scores, so one loop body serves each row and the kind picks what is used.
    counts.PersonalWords = counts.PersonalSentences = static_cast<int16_t>(c.count);
    counts.NegativeWords = counts.NegativeSentences = static_cast<int16_t>(c.count);
    SampleFigures figures;
    figures.EaseScore = figures.InterestScore = figures.NegativityScore =
        static_cast<int16_t>(c.score);
    const RatingNames names = NamesOf(c.kind, c.score);
    figures.EaseRating = figures.InterestRating = figures.NegativityRating = names.rating;
    figures.EaseCategory = figures.InterestCategory = figures.NegativityCategory = names.category;
    EvaluationComment comment;
    ComposeComment(c.kind, counts, figures, comment);
    if (c.first_part != nullptr) {
      EXPECT_EQ(comment.CommentParts[0], c.first_part);
    }
    EXPECT_EQ(comment.CommentParts[4], c.advice) << int(c.kind) << ' ' << c.score;
    // Part 7 has text for negativity alone; for the other two kinds it stays empty.
    EXPECT_EQ(comment.CommentParts[6].empty(), c.kind != K::Negativity);
    EXPECT_GE(comment.CommentLineCount, 6);
    EXPECT_LE(comment.CommentLineCount, 7);
    for (const Text& line : Lines(comment)) EXPECT_LE(line.size(), kCommentWidth) << line;
  }
  // Here just the sentence count is set, to show that its singular follows its own number.
  SampleCounts counts;
  counts.PersonalSentences = 1;
  SampleFigures figures;
  EvaluationComment comment;
  ComposeComment(K::HumanInterest, counts, figures, comment);
  EXPECT_TRUE(comment.CommentParts[1].starts_with("1 personal sentence.  It is rated"));
}

TEST(WrapComment, KeepsEveryCharacterInOrder) {
  EvaluationComment comment;
  // The long runs have no blank to cut at, and empty parts stand between and after filled ones.
  // The lines must give back 70 + 3 + 100 + 5 = 178 characters, blanks included.
  comment.CommentParts = {std::string(70, 'a'), " b ", std::string(100, 'c'), "", "d e f", "", ""};
  const int lines = WrapComment(comment, kCommentParts, kCommentWidth);
  Text joined;
  for (int i = 0; i < lines; ++i) {
    EXPECT_LE(comment.CommentLines[i].size(), kCommentWidth);
    joined += comment.CommentLines[i];
  }
  Text all;
  for (const Text& part : comment.CommentParts) all += part;
  EXPECT_EQ(joined, all);
  // A width that cuts nothing still ends, with the parts as one line.
  EXPECT_EQ(WrapComment(comment, kCommentParts, 0), 1);
}

}  // namespace
}  // namespace stylar
