#include "command_line.h"

#include <algorithm>

namespace fontconv {

const std::string_view kUsageText =
    "usage: fontconv\n"
    "       fontconv --pfm [--codepage=1252] [--force] [-o OUT] AFM...\n"
    "       fontconv --pfb [--force] [-o OUT] OUTLINE...\n"
    "       fontconv --hex [--force] [-o OUT] OUTLINE...\n"
    "       fontconv --help | --version\n"
    "\n"
    "Without arguments, converts one PostScript Type 1 font by a dialogue:\n"
    "its AFM metric file to a Windows printer font metric file (PFM), then\n"
    "its outline from a Macintosh resource fork (POST resources) to a PFB\n"
    "file or to hexadecimal ASCII. The file names and the kind of outline\n"
    "are asked at prompts and answered on standard input; an empty answer\n"
    "at a file prompt skips that conversion.\n"
    "\n"
    "With --pfm, --pfb or --hex, converts each INPUT without a question:\n"
    "AFM files to .pfm, outlines to .pfb or to hexadecimal .pfa, written\n"
    "beside the input (\"._Name\" gives \"Name.pfb\"). An outline may be a bare\n"
    "resource fork or one in MacBinary, AppleSingle, AppleDouble or BinHex.\n"
    "  --codepage=1252\n"
    "            with --pfm: widths and kerning pairs at the Windows-1252 codes\n"
    "            of their glyph names, not by the 105-name ANSI table\n"
    "  --force   replace an output file that exists\n"
    "  -o OUT    the output for the one INPUT; \"-\" is standard output\n"
    "Exit status: 0 all converted, 1 any failed, 2 usage error.\n";

namespace {

constexpr std::string_view kCodePageOption = "--codepage";

bool IsCodePageOption(const std::string& argument) {
  return argument.compare(0, kCodePageOption.size(), kCodePageOption) == 0 &&
         (argument.size() == kCodePageOption.size() || argument[kCodePageOption.size()] == '=');
}

bool IsScriptWord(const std::string& argument) {
  return argument == "--pfm" || argument == "--pfb" || argument == "--hex" ||
         argument == "--force" || argument == "-o" || IsCodePageOption(argument);
}

Command UsageError(std::string reason) {
  Command command;
  command.action = Command::Action::kUsageError;
  command.usage_error = std::move(reason);
  return command;
}

}  // namespace

Command ParseCommandLine(const std::vector<std::string>& arguments) {
  Command command;
  if (arguments.size() == 1 && arguments[0] == "--help") command.action = Command::Action::kHelp;
  if (arguments.size() == 1 && arguments[0] == "--version") {
    command.action = Command::Action::kVersion;
  }
  const auto options_end = std::find(arguments.begin(), arguments.end(), "--");
  if (command.action != Command::Action::kDialogue ||
      std::none_of(arguments.begin(), options_end, IsScriptWord)) {
    return command;
  }

  command.action = Command::Action::kConvert;
  bool chosen = false;
  bool code_page_given = false;
  bool options = true;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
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
        return UsageError("unknown code page '" + argument.substr(kCodePageOption.size() + 1) +
                          "'; --codepage allows 1252 only");
      }
      code_page_given = true;
      command.code_page = CodePage::kWindows1252;
    } else if (argument == "-o") {
      if (command.output) return UsageError("-o given twice");
      if (i + 1 == arguments.size()) return UsageError("-o needs the name of the output");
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
