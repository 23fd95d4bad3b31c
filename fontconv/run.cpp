/*
 * Parses the words into a command and carries out its one action, whose exit status it returns.
 * Help and version go through Show to standard output, a usage error goes to standard error, and
 * the script form and the dialogue bring back a status of their own.
 */
#include "run.h"

#include <cstdio>
#include <cstring>
#include <string_view>

#include "dialogue.h"
#include "help_text.h"
#include "script_run.h"
#include "shown_text.h"

namespace fontconv {
namespace {

constexpr int kUsageStatus = 2;

// Writes `text` to standard output; a failure is told on standard error.
int Show(System& system, std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), system.Output().Get());
  // The count from fwrite is not looked at; the result of the flush alone decides between 0 and 1.
  const int error = system.Output().Flush();
  if (error == 0) return 0;
  std::fprintf(system.Errors().Get(), "fontconv: standard output: %s\n", std::strerror(error));
  return 1;
}

}  // namespace

int Run(const Words& words, System& system) {
  const Command command = ParseCommandLine(words);
  switch (command.action) {
    case Action::kShowHelp: return Show(system, HelpText());
    case Action::kShowVersion: return Show(system, VersionText());
    case Action::kUsageError: {
      std::FILE* errors = system.Errors().Get();
      std::fprintf(errors,
                   "fontconv: %s\n%sTry 'fontconv --help' for more.\n",
                   ShownText(command.reason).c_str(),
                   ShortUsage().c_str());
      system.Errors().Flush();
      return kUsageStatus;
    }
    case Action::kScript: return RunScript(command, system);
    case Action::kDialogue: break;
  }
  return RunDialogue(system);
}

}  // namespace fontconv
