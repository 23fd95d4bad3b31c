#pragma once
// One evaluation without a screen: the sample scanned, then, when it holds
// 100 words, its figures, scores, ratings and wrapped comment, exactly as the
// program's report shows them.
#include "engine/byte_source.h"
#include "engine/engine_state.h"

namespace stylar {

enum class SampleOutcome {
  kRated,     // 100 words or more: figures, ratings and comment are filled in
  kRejected,  // not prose: no punctuation, words too long, not text at all
  kTooShort,  // fewer than 100 words: the data ended, Esc or a read failure
};

// Evaluates the document `source` reads, from its current position, for
// `kind`: resets the counters, scans with `esc_poll` asked at every step,
// and for a rated sample derives the figures, rates the sample and composes
// the comment, all into `engine`. A read failure ends the scan; the source
// keeps it for the caller to report.
SampleOutcome EvaluateSample(EngineState& engine, EvaluationKind kind, ByteSource& source,
                             const EscPoll& esc_poll = {});

}  // namespace stylar
