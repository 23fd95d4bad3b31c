#pragma once
// The program's arguments: none for the dialogue, --help or --version
// alone, or the script form
//   fontconv --pfm [--codepage=1252] [--force] [-o OUT] AFM...
//   fontconv --pfb|--hex [--force] [-o OUT] OUTLINE...

#include <optional>
#include <string>
#include <vector>

#include "code_page.h"

namespace fontconv {

// The arguments after the program's name.
using Words = std::vector<std::string>;

enum class Action { kDialogue, kShowHelp, kShowVersion, kScript, kUsageError };

// What a script-form run makes of each input.
enum class OutputForm { kPfm, kPfb, kHex };

struct Command {
  Action action = Action::kDialogue;
  OutputForm form = OutputForm::kPfm;
  bool force = false;
  CodePage code_page = CodePage::kAnsiTable;  // --codepage=1252, for --pfm
  std::optional<std::string> output;          // -o OUT; "-" is standard output
  std::vector<std::string> inputs;
  std::string reason;  // why the words are no command, for kUsageError
};

// Reads the arguments after the program's name. None is the dialogue;
// --help or --version alone shows that; any other words must make the
// script form, and what does not (a stray word, an unknown option) is a
// usage error with its reason. "--" ends the options. Cannot fail
// otherwise.
Command ParseCommandLine(const Words& words);

}  // namespace fontconv
