#pragma once
// What Stylar's command line asks for. "--report" before any "--" asks for
// the report mode, whose words report_options.h reads. Otherwise the full
// screen takes no word at all: --help and --version are its only options,
// and any other word is a usage error.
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

// --help anywhere before a "--" asks for the help, then --version for the
// version, whatever else is wrong; otherwise the first usage error met
// refuses the command line. No words at all ask for the full screen.
Command ParseCommandLine(const Words& words);

}  // namespace stylar
