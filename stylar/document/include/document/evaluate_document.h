#pragma once
// One evaluation of the document a text file reads, as the EVALUATE pull-down
// and the report mode both run it: the same file input and the same engine
// calls.
#include "engine/byte_source.h"
#include "engine/engine_state.h"
#include "engine/evaluate_sample.h"
#include "platform/text_file.h"

namespace stylar {

// Evaluates what `file` reads from its current position (just opened) for
// `kind` into `engine`, with `esc_poll` asked at every step. A failed read
// ends the scan; its code is then pending in the file's I/O result, for the
// caller to take and explain (io_result.h).
SampleOutcome EvaluateDocument(EngineState& engine, EvaluationKind kind, TextFile& file,
                               const EscPoll& esc_poll = {});

}  // namespace stylar
