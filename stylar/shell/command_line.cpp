/*
 * Turns the words after the program's name into a command and builds the texts for help and
 * version; nothing here prints or exits.
 */
#include "shell/command_line.h"

namespace stylar {

Command ParseCommandLine(const std::vector<std::string>& words) {
  // Testing the count first makes words[0] valid below; "--help x" has two words and therefore
  // runs the program.
  if (words.size() != 1) return Command::kRun;
  if (words[0] == "--help") return Command::kShowHelp;
  if (words[0] == "--version") return Command::kShowVersion;
  return Command::kRun;
}

std::string UsageText() {
  return "Usage: stylar\n"
         "       stylar --help | --version\n"
         "A writing-style evaluator: pick an ASCII text file of the current directory\n"
         "from the list and rate its first 100 words for reading ease, human interest\n"
         "or negativity. Runs full-screen in a terminal of at least 80 x 25; F1 shows\n"
         "help on every screen, Esc goes back and quits.\n";
}

std::string VersionText() { return std::string("stylar ") + STYLAR_VERSION + "\n"; }

}  // namespace stylar
