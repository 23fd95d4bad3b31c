#include "transfer/command_line.h"

namespace velta {

bool ParseCommandWords(const std::vector<std::string>& words, CommandWords& parsed) {
  if (words.size() < 3) return false;
  const std::string& flags = words[2];
  if (flags.empty() || flags[0] != '/') return false;
  FeatureSwitches switches;
  for (std::size_t i = 1; i < flags.size(); ++i) {
    switch (flags[i]) {
      case 'H':
      case 'h': switches.headers = true; break;
      case 'F':
      case 'f': switches.footers = true; break;
      case '*': switches.footnotes = true; break;
      default: return false;
    }
  }
  parsed = {words[0], words[1], switches};
  return true;
}

}  // namespace velta
