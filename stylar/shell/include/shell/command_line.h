#pragma once
// Stylar's command line. "--report" before any "--" asks for the report mode,
// whose words report_options.h reads. Otherwise only a lone --help or
// --version is an option; any other words are ignored, as the program has
// always ignored its command tail, and the program runs full screen.
#include <string>
#include <vector>

namespace stylar {

enum class Command { kRun, kShowHelp, kShowVersion, kReport };

// What the words after the program's name ask for.
Command ParseCommandLine(const std::vector<std::string>& words);

// The usage lines alone, as a usage error shows them after its reason.
std::string UsageLines();
// What --help prints: the usage, a few lines on the program and on the
// report mode, with an example of each of its forms.
std::string UsageText();
// What --version prints: "stylar" and the version, with a line end.
std::string VersionText();

}  // namespace stylar
