#pragma once
// What Stylar's command line asks for. "--report" before any "--" asks for
// the report mode, whose words report_options.h reads. Otherwise only a lone
// --help or --version is an option; any other words are ignored, as the
// program has always ignored its command tail, and the program runs full
// screen.
#include <string>
#include <vector>

#include "report/report_options.h"

namespace stylar {

// The words after the program's name.
using Words = std::vector<std::string>;

enum class Action { kScreen, kShowHelp, kShowVersion, kUsageError, kReport };

struct Command {
  Action action = Action::kScreen;
  bool report_mode = false;  // the words asked for the report mode
  ReportOptions report;      // for kReport: a kind at least, a FILE at least
  std::string reason;        // for kUsageError: one line, without its line end
};

// In the report mode --help anywhere asks for the help, then --version for
// the version, whatever else is wrong; otherwise the first usage error met
// refuses the command line.
Command ParseCommandLine(const Words& words);

}  // namespace stylar
