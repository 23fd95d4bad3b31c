#pragma once
// The engine's records, alive for the whole run: the counts of the sample
// scan, the figures and ratings derived from them, and the wrapped comment.
#include <array>
#include <cstdint>

#include "text/text.h"

namespace stylar {

// The item chosen in the EVALUATE pull-down.
enum class EvaluationKind : uint8_t { ReadingEase = 0, HumanInterest = 1, Negativity = 2 };

struct SampleCounts {
  int16_t Words = 0;
  int16_t Sentences = 0;
  int16_t Syllables = 0;
  int16_t PersonalWords = 0;
  int16_t PersonalSentences = 0;
  int16_t NegativeWords = 0;
  int16_t NegativeSentences = 0;
  int16_t TokensRead = 0;     // word counts of every sentence buffer filled
  int16_t OverflowWords = 0;  // words of the current sentence beyond byte 252
  bool StopScan = false;
  bool Rejected = false;
  bool TerminatorSeen = false;
  bool Overflowed = false;
};

struct SampleFigures {
  int16_t WordsPerSentence = 0;
  int PersonalWordShare = 0;
  int PersonalSentenceShare = 0;
  int NegativeWordShare = 0;
  int NegativeSentenceShare = 0;
  int16_t EaseScore = 0;
  int16_t InterestScore = 0;
  int16_t NegativityScore = 0;
  Text EaseRating, InterestRating, NegativityRating;
  Text EaseCategory, InterestCategory, NegativityCategory;
};

constexpr int kCommentParts = 7;
constexpr uint8_t kCommentWidth = 68;
constexpr std::size_t kCommentPartMax = 85;
// Every comment wraps into 6 or 7 lines; the room is kept for any text the
// parts can hold, so that no line is ever lost.
constexpr int kCommentLinesMax = 16;

struct EvaluationComment {
  std::array<Text, kCommentParts> CommentParts;
  std::array<Text, kCommentLinesMax> CommentLines;  // CommentLines[0] is line 1
  int16_t CommentLineCount = 0;
};

struct EngineState {
  SampleCounts counts;
  SampleFigures figures;
  EvaluationComment comment;
};

// Clears every count and flag of the sample except Rejected, Overflowed and
// OverflowWords (the scan handles those), the derived figures and the comment
// line count. The rating names stay until the next rating replaces them.
void ResetCounters(EngineState& state);

}  // namespace stylar
