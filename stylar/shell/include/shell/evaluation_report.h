#pragma once
// The evaluation report on the work screen: the document and the title, the
// rating and the category, the bar on the 0-to-100 scale and the comment.
#include "engine/engine_state.h"
#include "shell/shell_state.h"

namespace stylar {

// Blanks the places where a report stands: the name and rating fields of
// rows 6 and 7, the bar's row and the seven lines of the comment.
void ClearReport(Screen& s);

// Draws the report for `kind` from the engine's records (the figures, the
// ratings and the comment as EvaluateSample composed it) into the work area,
// shows " ESC=CONTINUE " on the menu bar and waits for Esc (F1 opens help
// topic 3, then beeps; any other key beeps); then puts " ESC=QUIT " back and
// returns, leaving the report on the screen.
void ShowEvaluation(ShellState& shell, const EngineState& engine, EvaluationKind kind);

}  // namespace stylar
