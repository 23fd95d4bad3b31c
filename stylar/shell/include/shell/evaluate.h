#pragma once
// The evaluation that the EVALUATE pull-down starts: the chosen document
// scanned under a blinking notice, then rated and reported, or one alert that
// names why it could not be.
#include "engine/engine_state.h"
#include "shell/shell_state.h"

namespace stylar {

// Evaluates the shell's SampleFile for `kind`. Without a chosen document it
// shows "File not selected!"; a document that cannot be reopened shows its
// DOS message; a text refused as prose, or shorter than 100 words (the end
// of data, Esc, a read error), shows its alert. Every box restores what it
// covered; the report itself stays on the screen for the caller to clear.
void Evaluate(ShellState& shell, EngineState& engine, EvaluationKind kind);

}  // namespace stylar
