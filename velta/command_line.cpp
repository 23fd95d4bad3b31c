/*
 * Starts from a Command whose action is still the usage text and replaces it only when a whole
 * form matches.
 */
#include "command_line.h"

namespace velta {

Command ParseCommandLine(const Words& words) {
  Command command;
  if (words.size() == 1 && words[0] == "--help") {
    command.action = Action::kShowHelp;
    return command;
  }
  if (words.size() == 1 && words[0] == "--version") {
    command.action = Action::kShowVersion;
    return command;
  }
  if (words.size() < 3) return command;
  const std::string& flags = words[2];
  if (flags.empty() || flags[0] != '/') return command;
  FeatureSwitches switches;
  // Index 0 is the slash, so "/" alone skips the loop and is still a transfer. One unknown flag
  // drops the switches gathered so far.
  for (std::size_t i = 1; i < flags.size(); ++i) {
    switch (flags[i]) {
      case 'H':
      case 'h': switches.headers = true; break;
      case 'F':
      case 'f': switches.footers = true; break;
      case '*': switches.footnotes = true; break;
      default: return command;
    }
  }
  return {Action::kTransfer, words[0], words[1], switches};
}

}  // namespace velta
