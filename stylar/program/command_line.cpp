#include "program/command_line.h"

#include <algorithm>

namespace stylar {

namespace {

// "--report" before any "--".
bool AsksForReport(const Words& words) {
  const auto options_end = std::find(words.begin(), words.end(), "--");
  return std::find(words.begin(), options_end, "--report") != options_end;
}

Command ReadReportWords(const Words& words) {
  ParsedReport parsed = ParseReportOptions(words);
  Command command;
  command.report_mode = true;
  if (parsed.help) {
    command.action = Action::kShowHelp;
  } else if (parsed.version) {
    command.action = Action::kShowVersion;
  } else if (!parsed.reason.empty()) {
    command.action = Action::kUsageError;
    command.reason = std::move(parsed.reason);
  } else {
    command.action = Action::kReport;
  }
  command.report = std::move(parsed.options);
  return command;
}

}  // namespace

Command ParseCommandLine(const Words& words) {
  if (AsksForReport(words)) return ReadReportWords(words);
  Command command;
  if (words.size() == 1 && words[0] == "--help") command.action = Action::kShowHelp;
  if (words.size() == 1 && words[0] == "--version") command.action = Action::kShowVersion;
  return command;
}

}  // namespace stylar
