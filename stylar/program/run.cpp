#include "program/run.h"

#include <string>

#include "program/help_text.h"
#include "report/run_report.h"
#include "shell/run_screen.h"

namespace stylar {

namespace {

// The help or the version on standard output. In the report mode a failed
// write is a failed report; otherwise the status stays 0, as it always was.
int Print(System& system, const std::string& text, bool report_mode) {
  system.Out() << text;
  if (report_mode && !FlushReport(system.Out(), system.Err())) return kReportFileFailed;
  return kReportDone;
}

int OpenAndRunScreen(System& system) {
  std::string error;
  Pc* pc = system.OpenScreen(error);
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
  switch (command.action) {
    case Action::kShowHelp: return Print(system, HelpText(), command.report_mode);
    case Action::kShowVersion: return Print(system, VersionText(), command.report_mode);
    case Action::kUsageError:
      system.Err() << "stylar: " << command.reason << "\n" << ShortUsage();
      return kReportUsageError;
    case Action::kReport:
      return RunReport(
          command.report, system.Files(), system.StandardInput(), system.Out(), system.Err());
    case Action::kScreen: break;
  }
  return OpenAndRunScreen(system);
}

}  // namespace stylar
