// fontconv's command line: up to 16 arguments from the input, split at NUL
// bytes. Every parse is the dialogue, --help, --version, a usage error with
// a reason shown in one line, or a conversion of at least one input, -o only with
// one; the output named after each input keeps its folder and ends in the
// form's extension.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "command_line.h"
#include "input_words.h"
#include "output_name.h"
#include "shown_text.h"
#include "tests/fuzz_support.h"

namespace {

using fontconv::Action;
using fontconv::Command;
using fontconv::fuzz::Check;

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

void CheckOutputNames(const Command& command) {
  const char* extension = command.form == fontconv::OutputForm::kPfm   ? ".pfm"
                          : command.form == fontconv::OutputForm::kPfb ? ".pfb"
                                                                       : ".pfa";
  for (const std::string& input : command.inputs) {
    const std::string output =
        fontconv::DeriveOutputName(input, extension, command.form != fontconv::OutputForm::kPfm);
    Check(output.ends_with(extension));
    Check(FolderOf(output) == FolderOf(input));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> arguments = input_words::Split(data, size, 16);
  if (arguments.size() > 16) arguments.pop_back();

  const Command command = fontconv::ParseCommandLine(arguments);
  switch (command.action) {
    case Action::kShowHelp: Check(arguments == std::vector<std::string>{"--help"}); break;
    case Action::kShowVersion: Check(arguments == std::vector<std::string>{"--version"}); break;
    case Action::kUsageError: {
      const std::string shown = fontconv::ShownText(command.reason);
      Check(!shown.empty() && shown.find('\n') == std::string::npos);
      break;
    }
    case Action::kScript:
      Check(!command.inputs.empty());
      Check(!command.output || (command.inputs.size() == 1 && !command.output->empty()));
      CheckOutputNames(command);
      break;
    case Action::kDialogue:
      for (const std::string& argument : arguments) {
        if (argument == "--") break;
        Check(argument != "--pfm" && argument != "--pfb" && argument != "--hex" &&
              argument != "--force" && argument != "-o");
      }
      break;
  }
  return 0;
}
