// VELTA's command line: words split at the zero bytes of the input. The words
// are read as they say (a lone --help or --version, a transfer whose switches
// are exactly the flags given, otherwise the usage text), each name completes
// to one whose extension after its dot is "CHP", and a whole run on a file
// system where nothing exists prints the usage text or a not-found message and
// creates, removes or renames nothing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "command_line.h"
#include "fakes.h"
#include "help_text.h"
#include "input_words.h"
#include "run.h"
#include "transfer/chapter_names.h"
#include "transfer/messages.h"

namespace {

void Check(bool promise) {
  if (!promise) std::abort();
}

void CheckCompletion(const std::string& typed) {
  const velta::ChapterName name = velta::CompleteName(typed);
  const std::string& path = name.path;
  Check(name.dot + 4 == path.size() && path[name.dot] == '.' && path.ends_with("CHP"));
  // The typed letters stand as they were up to the extension dot.
  Check(typed.compare(0, name.dot, path, 0, name.dot) == 0);
  if (name.dot < typed.size()) {
    // A dot among the last four characters of the file's own name.
    Check(typed[name.dot] == '.' && typed.size() - name.dot <= 4);
    Check(typed.find('/', name.dot) == std::string::npos);
  } else {
    Check(name.dot == typed.size());
  }
  Check(velta::WithExtension(name, "$$$") == path.substr(0, name.dot + 1) + "$$$");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<std::string> words = input_words::Split(data, size, 5);

  const velta::Command command = velta::ParseCommandLine(words);
  bool flags_valid = words.size() >= 3 && words[2].starts_with('/');
  velta::FeatureSwitches flagged;
  for (size_t i = 1; flags_valid && i < words[2].size(); ++i) {
    const char flag = words[2][i];
    flagged.headers = flagged.headers || flag == 'H' || flag == 'h';
    flagged.footers = flagged.footers || flag == 'F' || flag == 'f';
    flagged.footnotes = flagged.footnotes || flag == '*';
    flags_valid = std::string_view("HhFf*").find(flag) != std::string_view::npos;
  }
  using velta::Action;
  Action expected = Action::kShowUsage;
  if (words.size() == 1 && words[0] == "--help") {
    expected = Action::kShowHelp;
  } else if (words.size() == 1 && words[0] == "--version") {
    expected = Action::kShowVersion;
  } else if (flags_valid) {
    expected = Action::kTransfer;
  }
  Check(command.action == expected);
  if (expected == Action::kTransfer) {
    Check(command.model == words[0] && command.second == words[1]);
    Check(command.switches.headers == flagged.headers);
    Check(command.switches.footers == flagged.footers);
    Check(command.switches.footnotes == flagged.footnotes);
  }
  for (size_t i = 0; i < words.size() && i < 2; ++i) CheckCompletion(words[i]);

  // A file system with no files and so no directories, and no keys.
  velta::testing::MemoryFileSystem files;
  velta::testing::FakeSystem system(files);
  const int code = velta::Run(words, system);
  Check(files.changes == 0 && files.Names().empty() && system.error.empty());
  const std::string& printed = system.console.printed;
  switch (expected) {
    case Action::kShowHelp: Check(code == 0 && printed == velta::HelpText()); break;
    case Action::kShowVersion: Check(code == 0 && printed == velta::VersionText()); break;
    case Action::kShowUsage:
      Check(code == 1 && printed == velta::BannerText() + velta::UsageText());
      break;
    case Action::kTransfer:
      // Nothing exists, not even the directory of the model.
      Check(code == 1 && printed == velta::BannerText() + std::string(velta::kNoDirectoryText));
      break;
  }
  return 0;
}
