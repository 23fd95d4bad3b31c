#pragma once
// One evaluation of the document a text file reads, as the EVALUATE pull-down
// and the report mode both run it: the same file input and the same engine
// calls.
#include <functional>

#include "engine/byte_source.h"
#include "engine/engine_state.h"
#include "engine/evaluate_sample.h"
#include "platform/text_file.h"

namespace stylar {

// Evaluates what `file` reads from its current position (just opened) for
// `kind` into `engine`, with `esc_poll` asked at every step. A failed read
// ends the scan: `check_io` takes the pending I/O result and returns true
// when it was a failure, which it has reported.
SampleOutcome EvaluateDocument(EngineState& engine, EvaluationKind kind, TextFile& file,
                               std::function<bool()> check_io, const EscPoll& esc_poll = {});

}  // namespace stylar
