#include "document/evaluate_document.h"

#include <utility>

#include "document/sample_file_source.h"

namespace stylar {

SampleOutcome EvaluateDocument(EngineState& engine, EvaluationKind kind, TextFile& file,
                               std::function<bool()> check_io, const EscPoll& esc_poll) {
  SampleFileSource source(file, std::move(check_io));
  return EvaluateSample(engine, kind, source, esc_poll);
}

}  // namespace stylar
