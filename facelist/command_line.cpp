/*
 * Turns the words after the program name into one request, leaving whatever they do not set at its
 * default.
 */
#include "command_line.h"

namespace facelist {

CommandLine ParseCommandLine(const std::vector<std::string>& words) {
  CommandLine command;
  // The default kind already asks for the usage text.
  if (words.empty()) return command;
  if (words.size() == 1 && words[0] == "--help") {
    command.kind = CommandKind::kHelp;
  } else if (words.size() == 1 && words[0] == "--version") {
    command.kind = CommandKind::kVersion;
  } else {
    command.kind = CommandKind::kSpecimen;
    command.table = words[0];
    if (words.size() > 1) command.sample = words[1];
  }
  return command;
}

}  // namespace facelist
