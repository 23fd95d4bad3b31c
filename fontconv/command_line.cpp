/*
 * Turns the argument words into a Command in one pass from left to right. An empty list and a lone
 * --help or --version are settled first; the loop then fills in the script form's fields. A bad
 * word ends the pass at once through UsageError, which starts from a fresh Command, so nothing
 * gathered so far goes out with the reason. Rules that depend on several words wait until the loop
 * is done, so options may stand in any order and between the inputs.
 */
#include "command_line.h"

#include <string_view>
#include <utility>

namespace fontconv {
namespace {

constexpr std::string_view kCodePageOption = "--codepage";

// The option alone or followed by "=" matches, whatever the value; "--codepage1252" does not, and
// ends as an unknown option.
bool IsCodePageOption(const std::string& argument) {
  return argument.compare(0, kCodePageOption.size(), kCodePageOption) == 0 &&
         (argument.size() == kCodePageOption.size() || argument[kCodePageOption.size()] == '=');
}

Command UsageError(std::string reason) {
  Command command;
  command.action = Action::kUsageError;
  command.reason = std::move(reason);
  return command;
}

}  // namespace

Command ParseCommandLine(const Words& arguments) {
  Command command;
  if (arguments.empty()) return command;
  if (arguments.size() == 1 && arguments[0] == "--help") command.action = Action::kShowHelp;
  if (arguments.size() == 1 && arguments[0] == "--version") {
    command.action = Action::kShowVersion;
  }
  if (command.action != Action::kDialogue) return command;

  // Any other words are the script form's, or a usage error.
  command.action = Action::kScript;
  // Kept apart from `form`, whose default of kPfm cannot tell whether --pfm was given.
  bool chosen = false;
  bool code_page_given = false;
  bool options = true;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // An empty word counts as an input, and so does "-o" once "--" has been passed.
    if (!options || argument.empty() || argument[0] != '-') {
      command.inputs.push_back(argument);
    } else if (argument == "--") {
      options = false;
    } else if (argument == "--pfm" || argument == "--pfb" || argument == "--hex") {
      if (chosen) return UsageError("give only one of --pfm, --pfb and --hex");
      chosen = true;
      command.form = argument == "--pfm"   ? OutputForm::kPfm
                     : argument == "--pfb" ? OutputForm::kPfb
                                           : OutputForm::kHex;
    } else if (argument == "--force") {
      command.force = true;
    } else if (IsCodePageOption(argument)) {
      if (argument == kCodePageOption) return UsageError("--codepage needs a value: 1252");
      if (argument != "--codepage=1252") {
        // The bare option has returned already, so a "=" is there to step over; "--codepage="
        // yields an empty value in the message.
        return UsageError("unknown code page '" + argument.substr(kCodePageOption.size() + 1) +
                          "'; --codepage allows 1252 only");
      }
      code_page_given = true;
      command.code_page = CodePage::kWindows1252;
    } else if (argument == "-o") {
      if (command.output) return UsageError("-o given twice");
      if (i + 1 == arguments.size()) return UsageError("-o needs the name of the output");
      // Takes the next word whatever it looks like, so "-o -" sets the output to "-" and does not
      // reach the refusal of "-" below.
      command.output = arguments[++i];
      if (command.output->empty()) return UsageError("-o needs the name of the output");
    } else if (argument == "-") {
      return UsageError("standard input is no input here; name the file");
    } else {
      return UsageError("unknown option " + argument);
    }
  }
  if (!chosen) return UsageError("choose --pfm, --pfb or --hex");
  if (code_page_given && command.form != OutputForm::kPfm) {
    return UsageError("--codepage is for --pfm only");
  }
  if (command.inputs.empty()) return UsageError("no input file named");
  if (command.output && command.inputs.size() > 1) return UsageError("-o takes one input only");
  return command;
}

}  // namespace fontconv
