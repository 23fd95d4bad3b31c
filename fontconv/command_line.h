#pragma once
// The program's arguments: none for the dialogue, --help or --version
// alone, or the script form
//   fontconv --pfm|--pfb|--hex [--force] [-o OUT] INPUT...

#include <optional>
#include <string>
#include <vector>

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
  std::optional<std::string> output;  // -o OUT; "-" is standard output
  std::vector<std::string> inputs;
  std::string reason;  // why the words are no command, for kUsageError
};

// Reads the arguments after the program's name. Without any of the script
// form's words (--pfm, --pfb, --hex, --force, -o) the dialogue runs and
// other arguments are ignored, as they always were; with one, every
// argument must fit the script form, and what does not is a usage error
// with its reason. "--" ends the options. Cannot fail otherwise.
Command ParseCommandLine(const Words& words);

}  // namespace fontconv
