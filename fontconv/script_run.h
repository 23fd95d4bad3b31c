#pragma once
// The script form: each input converted as the dialogue would convert it,
// with no notice and no question.

#include "command_line.h"
#include "system.h"

namespace fontconv {

// Converts every input of `command` (a kScript command) in turn, to the
// name -o gives or to the input's name with the form's extension. Writes
// one line "fontconv: NAME: MESSAGE" on standard error for each input that
// fails and goes on with the next. Returns the exit status: 0 when every
// input was converted, 1 when any was not, 255 after "Malloc error" (which
// ends the run at once).
int RunScript(const Command& command, System& system);

}  // namespace fontconv
