#pragma once
// Stylar's command line. Only a lone --help or --version is an option; any
// other words are ignored, as the program has always ignored its command
// tail, and the program runs.
#include <string>
#include <vector>

namespace stylar {

enum class Command { kRun, kShowHelp, kShowVersion };

// What the words after the program's name ask for.
Command ParseCommandLine(const std::vector<std::string>& words);

// What --help prints: the usage and a few lines on the program.
std::string UsageText();
// What --version prints: "stylar" and the version, with a line end.
std::string VersionText();

}  // namespace stylar
