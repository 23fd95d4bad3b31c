/*
 * Takes one evaluation from raw bytes to wrapped comment, each step working on what the earlier
 * ones left in `engine`.
 */
#include "engine/evaluate_sample.h"

#include "engine/comment.h"
#include "engine/figures.h"
#include "engine/sample_scanner.h"

namespace stylar {

SampleOutcome EvaluateSample(EngineState& engine, EvaluationKind kind, ByteSource& source,
                             const EscPoll& esc_poll) {
  ResetCounters(engine);
  SampleCounts& counts = engine.counts;
  counts.Rejected = false;  // kept by ResetCounters; a new scan starts unrejected
  SampleScanner(counts, source, esc_poll).Scan(kind);

  // Tested before the word count, as a refused text may also hold fewer than 100 words.
  if (counts.Rejected) return SampleOutcome::kRejected;
  if (counts.Words < kSampleWords) return SampleOutcome::kTooShort;
  DeriveFigures(counts, engine.figures);
  // Must follow DeriveFigures, which adjusts counts.Syllables in place.
  RateSample(counts.Syllables, engine.figures);
  ComposeComment(kind, counts, engine.figures, engine.comment);
  return SampleOutcome::kRated;
}

}  // namespace stylar
