// fontconv's command line: up to 16 arguments from the input, split at NUL
// bytes. The dialogue comes only from no words at all, --help and
// --version only alone; every other parse is a usage error with a reason
// shown in one line, or a conversion of at least one input, -o only with
// one (--codepage with --pfm only), where the output named after each
// input keeps its folder and ends in the form's extension. Run on a fake system, the dialogue, the
// help, the version and a usage error print what they should with their status, and open no file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "command_line.h"
#include "help_text.h"
#include "input_words.h"
#include "notices.h"
#include "output_name.h"
#include "run.h"
#include "shown_text.h"
#include "tests/fakes.h"
#include "tests/fuzz_support.h"

namespace {

using fontconv::Action;
using fontconv::Command;
using fontconv::fuzz::Check;
using Call = fontconv::test::FaultyFileSystem::Call;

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

// What the program prints for `words` that make no conversion.
void CheckRun(const fontconv::Words& words, const Command& command) {
  fontconv::test::FakeSystem system;
  const int status = fontconv::Run(words, system);
  const std::string output = system.OutputText();
  const std::string errors = system.ErrorText();
  switch (command.action) {
    case Action::kDialogue: {
      const auto notice = fontconv::StartupNotice();
      Check(status == 0 && errors.empty());
      Check(output ==
            std::string(notice.begin(), notice.end()) + "Enter AFM metric filename:   \n");
      break;
    }
    case Action::kShowHelp: Check(status == 0 && output == fontconv::HelpText()); break;
    case Action::kShowVersion: Check(status == 0 && output == fontconv::VersionText()); break;
    case Action::kUsageError:
      Check(status == 2 && output.empty());
      Check(errors == "fontconv: " + fontconv::ShownText(command.reason) + "\n" +
                          fontconv::ShortUsage() + "Try 'fontconv --help' for more.\n");
      break;
    case Action::kScript: return;
  }
  Check(system.files.Made(Call::kOpenForReading) == 0);
  Check(system.files.Made(Call::kOpenForWriting) == 0);
  Check(system.files.Made(Call::kCreateUnnamed) == 0);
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
      Check(command.code_page == fontconv::CodePage::kAnsiTable ||
            command.form == fontconv::OutputForm::kPfm);
      CheckOutputNames(command);
      break;
    case Action::kDialogue: Check(arguments.empty()); break;
  }
  CheckRun(arguments, command);
  return 0;
}
