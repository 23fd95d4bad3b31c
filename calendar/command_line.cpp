/*
 * Picks the command by exact, case-sensitive comparison, so "-h" or "--HELP" goes on as a month
 * word.
 */
#include "command_line.h"

namespace calendar {

CommandKind ParseCommandLine(const std::vector<std::string>& words) {
  if (words.size() == 1 && words[0] == "--help") return CommandKind::kHelp;
  if (words.size() == 1 && words[0] == "--version") return CommandKind::kVersion;
  return CommandKind::kCalendar;
}

}  // namespace calendar
