#include "run.h"

#include <cstring>
#include <string>

#include "help_text.h"
#include "transfer/transfer_chapters.h"

namespace velta {
namespace {

// Writes the text of --help or --version; 0, or 1 after telling on standard
// error why standard output could not take it.
int ShowText(System& system, const std::string& text) {
  Console& console = system.Terminal();
  console.Print(text);
  const int error = console.Flush();
  if (error == 0) return 0;
  system.WriteError("velta: standard output: " + std::string(std::strerror(error)) + "\n");
  return 1;
}

}  // namespace

int Run(const Words& words, System& system) {
  const Command command = ParseCommandLine(words);
  Console& console = system.Terminal();
  switch (command.action) {
    case Action::kShowHelp: return ShowText(system, HelpText());
    case Action::kShowVersion: return ShowText(system, VersionText());
    case Action::kShowUsage: console.Print(BannerText() + UsageText()); return 1;
    case Action::kTransfer: break;
  }
  console.Print(BannerText());
  return TransferChapters(command.model, command.second, command.switches, system.Files(), console);
}

}  // namespace velta
