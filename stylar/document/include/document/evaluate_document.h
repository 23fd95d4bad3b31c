#pragma once
// One evaluation of the document a text file reads, as the EVALUATE pull-down
// and the report mode both run it: the same file input and the same engine
// calls, on the text as stored or with its markup made plain.
#include "engine/byte_source.h"
#include "engine/engine_state.h"
#include "engine/evaluate_sample.h"
#include "engine/sample_scanner.h"
#include "engine/sample_trace.h"
#include "platform/text_file.h"

namespace stylar {

// How the engine reads the document.
struct DocumentReading {
  // Through the markup filter: the prose of a Markdown or reST document, as
  // a reader reads it, instead of the text as stored.
  bool markup = false;
  // Given the sentences counted and the reason of a refusal, their origins
  // being offsets in the file as stored.
  SampleTrace* trace = nullptr;
};

// Evaluates what `file` reads from its current position (just opened) for
// `kind` into `engine`, read as `reading` says, with `esc_poll` asked at
// every step. A failed read ends the scan; its code is then pending in the
// file's I/O result, for the caller to take and explain (io_result.h).
SampleOutcome EvaluateDocument(EngineState& engine, EvaluationKind kind, TextFile& file,
                               const DocumentReading& reading = {}, const EscPoll& esc_poll = {});
// The same, counting in one scan the lists `lists` asks for, with no
// comment composed (EvaluateSampleCounting).
SampleOutcome EvaluateDocumentCounting(EngineState& engine, ListsCounted lists, TextFile& file,
                                       const DocumentReading& reading = {},
                                       const EscPoll& esc_poll = {});

}  // namespace stylar
