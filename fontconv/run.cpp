#include "run.h"

#include <string_view>

#include "dialogue.h"
#include "help_text.h"
#include "script_run.h"
#include "shown_text.h"

namespace fontconv {
namespace {

constexpr int kUsageStatus = 2;

int Show(FileStream& output, std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), output.Get());
  return output.Flush() == 0 ? 0 : 1;
}

}  // namespace

int Run(const Words& words, System& system) {
  const Command command = ParseCommandLine(words);
  switch (command.action) {
    case Action::kShowHelp: return Show(system.Output(), HelpText());
    case Action::kShowVersion: return Show(system.Output(), VersionText());
    case Action::kUsageError: {
      std::FILE* errors = system.Errors().Get();
      std::fprintf(errors, "fontconv: %s\n", ShownText(command.reason).c_str());
      const std::string help = HelpText();
      std::fwrite(help.data(), 1, help.size(), errors);
      system.Errors().Flush();
      return kUsageStatus;
    }
    case Action::kScript: return RunScript(command, system);
    case Action::kDialogue: break;
  }
  return RunDialogue(system);
}

}  // namespace fontconv
