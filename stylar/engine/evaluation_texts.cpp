/*
 * Turns an evaluation's kind or outcome into its fixed display text.
 */
#include "engine/evaluation_texts.h"

namespace stylar {

Text EvaluationTitle(EvaluationKind kind) {
  switch (kind) {
    case EvaluationKind::ReadingEase: return " Rudolf Flesch Reading Ease";
    case EvaluationKind::HumanInterest: return " Rudolf Flesch Human Interest";
    // Leaves the switch for the final return, so every path yields a text without a default case.
    case EvaluationKind::Negativity: break;
  }
  return " Approximate Negativity";
}

Text OutcomeAlert(SampleOutcome outcome) {
  switch (outcome) {
    case SampleOutcome::kRejected: return kRejectedAlert;
    case SampleOutcome::kTooShort: return kShortSampleAlert;
    case SampleOutcome::kRated: break;
  }
  return Text();
}

}  // namespace stylar
