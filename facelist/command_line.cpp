/*
 * Sorts the words into one of four actions by their count and the first word; with no words the
 * Command keeps its defaults, which ask for the usage text.
 */
#include "command_line.h"

namespace facelist {

Command ParseCommandLine(const Words& words) {
  Command command;
  if (words.empty()) return command;
  if (words.size() == 1 && words[0] == "--help") {
    command.action = Action::kShowHelp;
  } else if (words.size() == 1 && words[0] == "--version") {
    command.action = Action::kShowVersion;
  } else {
    command.action = Action::kSpecimen;
    command.table = words[0];
    if (words.size() > 1) command.sample = words[1];
  }
  return command;
}

}  // namespace facelist
