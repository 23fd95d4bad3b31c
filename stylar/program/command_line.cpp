#include "program/command_line.h"

#include <algorithm>
#include <string_view>

#include "text/shown_text.h"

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

// Why `word`, met outside the report mode (after "--" when `files_only`), is
// refused: the options of the report mode are named as such, any other
// option is unknown, and a FILE is no word of the full screen's.
std::string RefusalOf(std::string_view word, bool files_only) {
  if (!files_only && word.size() > 1 && word.starts_with("-")) {
    const std::string_view name = word.substr(0, word.find('='));
    if (name == "--kind" || name == "--json" || name == "--fail-under")
      return "option " + QuotedWord(name) + " needs --report";
    return "unknown option " + QuotedWord(word);
  }
  return "unexpected argument " + QuotedWord(word) + " (to rate a FILE: stylar --report FILE)";
}

Command ReadScreenWords(const Words& words) {
  Command command;
  bool help = false, version = false, files_only = false;
  for (const std::string& word : words) {
    if (!files_only && word == "--help") {
      help = true;
    } else if (!files_only && word == "--version") {
      version = true;
    } else if (!files_only && word == "--") {
      files_only = true;
    } else if (command.reason.empty()) {
      command.reason = RefusalOf(word, files_only);
    }
  }
  // A lone "--" still is an argument: the screen starts on none at all.
  if (command.reason.empty() && files_only) command.reason = RefusalOf("--", true);
  if (help) {
    command.action = Action::kShowHelp;
  } else if (version) {
    command.action = Action::kShowVersion;
  } else if (!command.reason.empty()) {
    command.action = Action::kUsageError;
  }
  if (command.action != Action::kUsageError) command.reason.clear();
  return command;
}

}  // namespace

Command ParseCommandLine(const Words& words) {
  if (AsksForReport(words)) return ReadReportWords(words);
  return ReadScreenWords(words);
}

}  // namespace stylar
