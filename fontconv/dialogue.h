#pragma once
// The question-and-answer dialogue of fontconv: one metric file, then one
// outline, each from prompts answered on standard input.

#include "system.h"

namespace fontconv {

// Runs the whole dialogue on `system` and returns the program's exit code:
// 0 when it reaches its end (whatever the conversions reported, and also
// when the answers end at a prompt), 255 after "Malloc error\n". Prompts,
// the notice and the file messages go to standard output, the
// conversions' error messages to standard error.
int RunDialogue(System& system);

}  // namespace fontconv
