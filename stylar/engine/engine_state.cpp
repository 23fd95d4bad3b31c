/*
 * Clears the numbers of the last evaluation before a new scan. Rating names and comment texts stay
 * until they are overwritten; the comment is emptied only by setting its line count to 0.
 */
#include "engine/engine_state.h"

namespace stylar {

void ResetCounters(EngineState& state) {
  SampleCounts& counts = state.counts;
  // Rejected, Overflowed and OverflowWords belong to the scan, which sets them.
  const SampleCounts kept = counts;
  counts = SampleCounts{};
  counts.Rejected = kept.Rejected;
  counts.Overflowed = kept.Overflowed;
  counts.OverflowWords = kept.OverflowWords;

  SampleFigures& figures = state.figures;
  figures.WordsPerSentence = 0;
  figures.PersonalWordShare = 0;
  figures.PersonalSentenceShare = 0;
  figures.NegativeWordShare = 0;
  figures.NegativeSentenceShare = 0;
  figures.EaseScore = 0;
  figures.InterestScore = 0;
  figures.NegativityScore = 0;
  state.comment.CommentLineCount = 0;
}

}  // namespace stylar
