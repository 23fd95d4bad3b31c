#include "run.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "block_chooser.h"
#include "help_text.h"
#include "script_run.h"
#include "texfill.h"

namespace texfill {

namespace {

// Help or the version on standard output; a write that fails is status 1.
int Show(const std::string& text, System& system) {
  const int error = system.WriteOutput(text);
  if (error == 0) return 0;
  system.WriteError("texfill: standard output: " + std::string(std::strerror(error)) + "\n");
  return 1;
}

int RunDialogue(System& system) {
  RandomBlockChooser chooser(system.FreshSeed());
  Console& console = system.DialogueConsole();
  RunResult result = RunTexfill(console, system.Files(), chooser);
  if (result.message.empty()) {
    console.Flush();
  } else {
    console.Finish();
    system.WriteError(result.message + "\n");
  }
  return result.exit_code;
}

// The broken-pipe signal stays ignored while the script form writes, so that
// a named pipe (-o) whose reader goes away is reported with its name; only
// standard output's reader going away ends the program by the signal.
int RunScriptForm(const ScriptOptions& options, System& system) {
  system.IgnoreBrokenPipes();
  RunResult result = RunScript(options, system.Files(), system.FreshSeed());
  if (result.error == EPIPE && ToStandardOutput(options)) return system.EndByBrokenPipe();
  if (!result.message.empty()) system.WriteError(result.message + "\n");
  return result.exit_code;
}

}  // namespace

int Run(const Words& words, System& system) {
  const Command command = ParseCommandLine(words);
  switch (command.action) {
    case Action::kShowHelp: return Show(HelpText(), system);
    case Action::kShowVersion: return Show(VersionText(), system);
    case Action::kUsageError:
      system.WriteError("texfill: " + command.reason + "\n" + ShortUsage() +
                        "Try 'texfill --help' for more.\n");
      return kUsageErrorCode;
    case Action::kScript: return RunScriptForm(command.script, system);
    case Action::kDialogue: break;
  }
  return RunDialogue(system);
}

}  // namespace texfill
