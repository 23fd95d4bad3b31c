/*
 * Wraps the caller's file in a byte source that lives only for this one scan and runs the engine
 * over it.
 */
#include "document/evaluate_document.h"

#include "document/sample_file_source.h"

namespace stylar {

SampleOutcome EvaluateDocument(EngineState& engine, EvaluationKind kind, TextFile& file,
                               const EscPoll& esc_poll) {
  SampleFileSource source(file);
  return EvaluateSample(engine, kind, source, esc_poll);
}

}  // namespace stylar
