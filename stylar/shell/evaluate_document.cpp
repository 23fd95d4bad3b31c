/*
 * Joins a text file to the engine's scan through a byte source, and turns the scan's outcome into
 * the alert to show.
 */
#include "shell/evaluate_document.h"

#include <utility>

#include "shell/sample_file_source.h"

namespace stylar {

SampleOutcome EvaluateDocument(EngineState& engine, EvaluationKind kind, TextFile& file,
                               std::function<bool()> check_io, const EscPoll& esc_poll) {
  SampleFileSource source(file, std::move(check_io));
  return EvaluateSample(engine, kind, source, esc_poll);
}

Text OutcomeAlert(SampleOutcome outcome) {
  switch (outcome) {
    case SampleOutcome::kRejected: return kRejectedAlert;
    case SampleOutcome::kTooShort: return kShortSampleAlert;
    // A rated sample falls through to the empty text, since its result is a report.
    case SampleOutcome::kRated: break;
  }
  return Text();
}

}  // namespace stylar
