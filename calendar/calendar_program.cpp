/*
 * Answers help and version requests before the clock is read or a file is opened, and turns every
 * other set of words into one calendar run.
 */
#include "calendar_program.h"

#include <optional>

#include "calendar_run.h"
#include "command_line.h"

namespace calendar {

int RunCalendarProgram(const std::vector<std::string>& words, const Clock& clock,
                       OutputFile& output, std::ostream& out) {
  switch (ParseCommandLine(words)) {
    case CommandKind::kHelp: out << kUsageText; return out.flush() ? 0 : 1;
    case CommandKind::kVersion:
      out << "calendar " << CALENDAR_VERSION << '\n';
      return out.flush() ? 0 : 1;
    case CommandKind::kCalendar: break;
  }
  // The date fills in only a missing month or year.
  const std::optional<CalendarDate> today = clock.Today();
  if (!today && words.size() < 2) {
    out << kNoDateMessage << '\n';
    out.flush();
    return kFailureStatus;
  }
  // With no date there are at least two words here, so 1 January 1980 only fills the parameter and
  // supplies neither month nor year.
  const int status = RunCalendar(words, today.value_or(CalendarDate{1, 1, 1980}), output, out);
  out.flush();
  return status;
}

}  // namespace calendar
