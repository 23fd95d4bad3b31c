#pragma once
// The texts that name an evaluation's kind and what became of it, the same on
// the screen and in the report.
#include "engine/engine_state.h"
#include "engine/evaluate_sample.h"
#include "text/text.h"

namespace stylar {

constexpr char kRejectedAlert[] = "No Punctuation or not an ASCII file suitable for evaluation!";
constexpr char kShortSampleAlert[] = "File sampleless than 100 words!  Cannot Evaluate.";

// The title of `kind`, shown after the document's name on row 6; it begins
// with a space.
Text EvaluationTitle(EvaluationKind kind);

// The alert the screen shows for an outcome; empty for a rated sample.
Text OutcomeAlert(SampleOutcome outcome);

}  // namespace stylar
