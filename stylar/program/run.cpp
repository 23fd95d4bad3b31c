/*
 * Turns the parsed command line into one action and its exit status. Help and version go out
 * through WriteOut, a usage error goes to the error stream, and the report and the full screen
 * hand back the status of the function that runs them.
 */
#include "program/run.h"

#include <cstring>
#include <string>

#include "program/help_text.h"
#include "report/run_report.h"
#include "shell/run_screen.h"

namespace stylar {

namespace {

// The help or the version on standard output; a write that fails is said,
// with its reason, and is status 1.
int Print(System& system, const std::string& text) {
  const int error = system.WriteOut(text);
  if (error == 0) return 0;
  system.Err() << "stylar: standard output: " << std::strerror(error) << "\n";
  return 1;
}

int OpenAndRunScreen(System& system) {
  std::string error;
  Pc* pc = system.OpenScreen(error);
  // A null Pc means the terminal was not taken over, so this path returns without CloseScreen.
  if (pc == nullptr) {
    system.Err() << error << "\n";
    return 1;
  }
  const int code = RunScreen(*pc, system.Files());
  system.CloseScreen();
  return code;
}

}  // namespace

int Run(const Words& words, System& system) {
  const Command command = ParseCommandLine(words);
  // There is no default case, so a compiler can warn when a new Action is not handled here.
  switch (command.action) {
    case Action::kShowHelp: return Print(system, HelpText());
    case Action::kShowVersion: return Print(system, VersionText());
    case Action::kUsageError:
      system.Err() << "stylar: " << command.reason << "\n"
                   << ShortUsage() << "Try 'stylar --help' for more.\n";
      return kReportUsageError;
    case Action::kReport:
      return RunReport(
          command.report, system.Files(), system.StandardInput(), system.Out(), system.Err());
    case Action::kScreen: break;
  }
  return OpenAndRunScreen(system);
}

}  // namespace stylar
