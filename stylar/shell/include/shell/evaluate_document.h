#pragma once
// One evaluation of the document a text file reads, as the EVALUATE pull-down
// and the report mode both run it: the same file input, the same engine
// calls, and the same alert for a sample that cannot be rated.
#include <functional>

#include "engine/byte_source.h"
#include "engine/engine_state.h"
#include "engine/evaluate_sample.h"
#include "platform/text_file.h"
#include "text/text.h"

namespace stylar {

constexpr char kRejectedAlert[] = "No Punctuation or not an ASCII file suitable for evaluation!";
constexpr char kShortSampleAlert[] = "File sampleless than 100 words!  Cannot Evaluate.";

// Evaluates what `file` reads from its current position (just opened) for
// `kind` into `engine`, with `esc_poll` asked at every step. A failed read
// ends the scan: `check_io` takes the pending I/O result and returns true
// when it was a failure, which it has reported.
SampleOutcome EvaluateDocument(EngineState& engine, EvaluationKind kind, TextFile& file,
                               std::function<bool()> check_io, const EscPoll& esc_poll = {});

// The alert the screen shows for an outcome; empty for a rated sample.
Text OutcomeAlert(SampleOutcome outcome);

}  // namespace stylar
