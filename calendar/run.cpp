/*
 * Parses the words once, then takes one of two paths. Help, version and usage errors write their
 * text and return at once. A month or year run collects its messages in a string stream, which
 * goes to standard output in one write after the calendar run has ended, and its status is
 * returned unchanged.
 */
#include "run.h"

#include <cstring>
#include <optional>
#include <sstream>
#include <string>

#include "calendar_run.h"
#include "help_text.h"

namespace calendar {

namespace {

constexpr int kShowFailedStatus = 1;

int Show(System& system, const std::string& text) {
  const int error = system.WriteOutput(text);
  if (error == 0) return 0;
  // The result of this write is ignored: the status is 1 whether or not the reason could be shown.
  system.WriteError(std::string("calendar: standard output: ") + std::strerror(error) + "\n");
  return kShowFailedStatus;
}

int ShowUsageError(System& system, const std::string& reason) {
  system.WriteError("calendar: " + reason + "\n" + ShortUsage() +
                    "Try 'calendar --help' for more.\n");
  return kUsageErrorStatus;
}

// The DOS form: the date fills in only a missing month or year.
int RunMonth(const Command& command, System& system, std::ostream& messages) {
  const std::optional<CalendarDate> today = system.Today();
  // Two parameters already give the month and the year, so a missing date stops only a shorter
  // request, and does so before any file is opened.
  if (!today && command.params.size() < 2) {
    messages << kNoDateMessage << '\n';
    return kFailureStatus;
  }
  return RunCalendar(command.params,
                     today.value_or(CalendarDate{1, 1, 1980}),
                     system.Files(),
                     messages,
                     command.reform);
}

}  // namespace

int Run(const Words& words, System& system) {
  const Command command = ParseCommandLine(words);
  std::ostringstream messages;
  int status = kSuccessStatus;
  switch (command.action) {
    case Action::kShowHelp: return Show(system, HelpText());
    case Action::kShowVersion: return Show(system, VersionText());
    case Action::kUsageError: return ShowUsageError(system, command.reason);
    case Action::kMonth: status = RunMonth(command, system, messages); break;
    case Action::kYear:
      status = RunYear(command.year, command.params, system.Files(), messages, command.reform);
      break;
  }
  // A message that cannot be shown changes nothing: the status tells.
  if (!messages.str().empty()) system.WriteOutput(messages.str());
  return status;
}

}  // namespace calendar
