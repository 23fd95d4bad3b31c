/*
 * Builds the explanatory text of an evaluation from a sample's counts and its already rated
 * figures. ComposeComment empties the parts, lets the composer for the chosen kind fill them with
 * sentence fragments, and hands them to WrapComment, which joins them and cuts the result into
 * lines. The figures must be derived and rated first, because their scores choose the advice and
 * their names are quoted in the text.
 */
#include "engine/comment.h"

#include <string>

namespace stylar {

namespace {

Text Number(int value) { return std::to_string(value); }

// Only a count of exactly 1 takes the singular, so 0 gives "0 personal words".
const char* Plural(int count, const char* one, const char* many) { return count == 1 ? one : many; }

// The parts are later joined with nothing between them, so each fragment has to carry its own
// spaces at the seams.
void ComposeReadingEase(const SampleCounts& counts, const SampleFigures& figures,
                        std::array<Text, kCommentParts>& parts) {
  parts[0] = "   The 100 word sample contained " + Number(counts.Sentences) + " sentences and " +
             Number(counts.Syllables) + " syllables, ";
  parts[1] = "averaging " + Number(figures.WordsPerSentence) +
             " words per sentence.  It is rated " + figures.EaseRating + " in an eight ";
  parts[2] = "element range from Very Easy to Ultra Difficult.  It falls into the ";
  parts[3] = "category of material written at the " + figures.EaseCategory + ".";
  // A score of exactly 50 takes the second advice.
  if (figures.EaseScore < 50) {
    parts[4] = "  To increase readablity, break sentences into fewer and simpler ";
    parts[5] = "structures, and use simpler words with fewer syllables.";
  } else {
    parts[4] = "  To target an audience of greater sophistication, compound ";
    parts[5] = "sentences and use complex words with more syllables.";
  }
}

void ComposeHumanInterest(const SampleCounts& counts, const SampleFigures& figures,
                          std::array<Text, kCommentParts>& parts) {
  parts[0] = "  The 100 word sample contained " + Number(counts.PersonalWords) + " personal " +
             Plural(counts.PersonalWords, "word", "words") + " and ";
  parts[1] = Number(counts.PersonalSentences) + " personal " +
             Plural(counts.PersonalSentences, "sentence", "sentences") + ".  It is rated " +
             figures.InterestRating + " in a five ";
  parts[2] = "element range from Dull to Dramatic.  It falls into the category of ";
  parts[3] = "material written at the " + figures.InterestCategory + ".";
  if (figures.InterestScore < 50) {
    parts[4] = "  To increase reader interest, use more first, second, and ";
    parts[5] = "third person pronouns, and more quotes, questions, and exclamations.";
  } else {
    parts[4] = "  To reduce dramatic slant, use fewer first, second, and third ";
    parts[5] = "person pronouns, and fewer quotes, questions, and exclamations.";
  }
}

// This text reaches into parts[6], while the other two kinds stop at parts[5].
void ComposeNegativity(const SampleCounts& counts, const SampleFigures& figures,
                       std::array<Text, kCommentParts>& parts) {
  parts[0] = "  The 100 word sample contained " + Number(counts.NegativeWords) + " negative " +
             Plural(counts.NegativeWords, "word", "words") + " and " +
             Number(counts.NegativeSentences);
  // The Text around the first literal is needed: without it the + would have two plain character
  // pointers, which does not compile.
  parts[1] = Text(" negative ") + Plural(counts.NegativeSentences, "sentence", "sentences") +
             ".  It is rated " + figures.NegativityRating + " in a five element ";
  parts[2] = "range from Negative to Affirmative.  It would probably be ";
  parts[3] = "viewed as " + figures.NegativityCategory + " by an average audience.  ";
  // A score of 65 already counts as "at or above" and gets the second text.
  if (figures.NegativityScore < 65) {
    parts[4] = "Reduce negativity by substituting words like 'disinterested' ";
    parts[5] = "for phrases like 'not interested,' and substituting phrases ";
    parts[6] = "like 'please stay' for those like 'don't go.'";
  } else {
    parts[4] = "This is at or above the ";
    parts[5] = "65 % range of positivity, ";
    parts[6] = "and is probably agreeable to the average reader.";
  }
}

}  // namespace

void ComposeComment(EvaluationKind kind, const SampleCounts& counts, const SampleFigures& figures,
                    EvaluationComment& comment) {
  auto& parts = comment.CommentParts;
  // Parts that the chosen kind leaves unfilled must be empty, or the end of an earlier negativity
  // comment would be joined to this one.
  for (Text& part : parts) part.clear();
  switch (kind) {
    case EvaluationKind::ReadingEase: ComposeReadingEase(counts, figures, parts); break;
    case EvaluationKind::HumanInterest: ComposeHumanInterest(counts, figures, parts); break;
    case EvaluationKind::Negativity: ComposeNegativity(counts, figures, parts); break;
  }
  for (Text& part : parts) part = Fit(part, kCommentPartMax);
  comment.CommentLineCount =
      static_cast<int16_t>(WrapComment(comment, kCommentParts, kCommentWidth));
}

// Gathers parts until the text reaches the width, cuts lines from it until it is shorter again,
// then gathers more. With a width of 70, parts of 60 and 50 characters are joined to 110 before
// the first cut, and what remains of them runs on into the next part.
int WrapComment(EvaluationComment& comment, int part_count, uint8_t width) {
  Text accumulator;
  int next_part = 0;
  int lines = 0;
  auto store = [&](Text line) {
    // Lines beyond kCommentLinesMax are dropped and not counted, so the array is not overrun and
    // the returned count matches the lines stored.
    if (lines < kCommentLinesMax) comment.CommentLines[lines++] = Fit(line, kCommentPartMax);
  };
  // A larger count would read past the end of CommentParts; 0 or less stores nothing and returns
  // 0.
  if (part_count > kCommentParts) part_count = kCommentParts;
  // CutLine cuts nothing below width 2: such a width takes whole texts.
  if (width < 2) width = static_cast<uint8_t>(kTextMax);
  while (next_part < part_count) {
    while (accumulator.size() < width && next_part < part_count) {
      // The index advances for empty parts too, so unused ones at the end cannot hold up the loop.
      accumulator = Fit(accumulator + comment.CommentParts[next_part++], kTextMax);
    }
    // This loop ends only because each cut shortens the accumulator. A text of exactly the width
    // is cut here as well.
    while (accumulator.size() >= width) {
      Text piece;
      CutLine(piece, accumulator, width);
      store(piece);
    }
  }
  // The remainder, shorter than the width, becomes the last line; an empty one adds no blank line.
  if (!accumulator.empty()) store(accumulator);
  return lines;
}

}  // namespace stylar
