#include "engine/evaluate_sample.h"

#include "engine/comment.h"
#include "engine/figures.h"
#include "engine/sample_scanner.h"

namespace stylar {

SampleOutcome EvaluateSampleCounting(EngineState& engine, ListsCounted lists, ByteSource& source,
                                     const EscPoll& esc_poll, SampleTrace* trace) {
  if (trace) *trace = SampleTrace{};
  ResetCounters(engine);
  SampleCounts& counts = engine.counts;
  counts.Rejected = false;  // kept by ResetCounters; a new scan starts unrejected
  SampleScanner(counts, source, esc_poll, trace).Scan(lists);

  if (counts.Rejected) return SampleOutcome::kRejected;
  if (counts.Words < kSampleWords) return SampleOutcome::kTooShort;
  DeriveFigures(counts, engine.figures);
  RateSample(counts.Syllables, engine.figures);
  return SampleOutcome::kRated;
}

SampleOutcome EvaluateSample(EngineState& engine, EvaluationKind kind, ByteSource& source,
                             const EscPoll& esc_poll, SampleTrace* trace) {
  const SampleOutcome outcome =
      EvaluateSampleCounting(engine, ListsOf(kind), source, esc_poll, trace);
  if (outcome == SampleOutcome::kRated) {
    ComposeComment(kind, engine.counts, engine.figures, engine.comment);
  }
  return outcome;
}

}  // namespace stylar
