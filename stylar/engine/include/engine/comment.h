#pragma once
// The comment of an evaluation report: seven parts stating the counts, the
// rating and advice, wrapped into lines of at most 68 characters.
#include "engine/engine_state.h"

namespace stylar {

// Fills `comment.CommentParts` for `kind` from the counts and figures, then
// wraps them (WrapComment) and sets CommentLineCount.
void ComposeComment(EvaluationKind kind, const SampleCounts& counts, const SampleFigures& figures,
                    EvaluationComment& comment);

// Wraps the first `part_count` parts into CommentLines, cutting at `width`
// (CutLine); returns the number of lines. Lines beyond the room of
// CommentLines are dropped (no comment of the report comes near it).
int WrapComment(EvaluationComment& comment, int part_count, uint8_t width);

}  // namespace stylar
