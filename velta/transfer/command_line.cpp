/*
 * Sorts the command words into one of four kinds, starting from the default kUsage, so each early
 * return below the two lone-word tests reports a usage error.
 */
#include "transfer/command_line.h"

namespace velta {

CommandLine ParseCommandLine(const std::vector<std::string>& words) {
  CommandLine command;
  if (words.size() == 1 && words[0] == "--help") {
    command.kind = CommandKind::kHelp;
    return command;
  }
  if (words.size() == 1 && words[0] == "--version") {
    command.kind = CommandKind::kVersion;
    return command;
  }
  if (words.size() < 3) return command;
  const std::string& flags = words[2];
  if (flags.empty() || flags[0] != '/') return command;
  // Collected apart from command, which stays untouched if a later flag is bad; "/" alone gives a
  // transfer with nothing switched on.
  FeatureSwitches switches;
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
  command = {CommandKind::kTransfer, words[0], words[1], switches};
  return command;
}

}  // namespace velta
