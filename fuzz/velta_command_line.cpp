// VELTA's command line: words split at the zero bytes of the input. The words
// are read as they say (a lone --help or --version, a transfer whose switches
// are exactly the flags given, otherwise the usage text), each name completes
// to one whose extension after its dot is "CHP", and a whole run on a file
// system where nothing exists prints the usage text or a not-found message and
// creates, removes or renames nothing.
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "input_words.h"
#include "platform/console.h"
#include "platform/file_system.h"
#include "transfer/chapter_names.h"
#include "transfer/command_line.h"
#include "transfer/messages.h"
#include "transfer/velta_run.h"

namespace {

void Check(bool promise) {
  if (!promise) std::abort();
}

// A file system with no files and no directories; anything that would
// change it is counted.
class EmptyFileSystem final : public velta::FileSystem {
 public:
  velta::OpenedFile OpenForReading(const std::string&) override { return {-1, ENOENT, 0}; }
  velta::OpenedFile CreateOutput(const std::string&, mode_t) override { return Changed(); }
  velta::IoCount Read(int, void*, std::size_t) override { return {-1, EBADF}; }
  velta::IoCount Write(int, const void*, std::size_t) override { return {-1, EBADF}; }
  velta::IoCount CopyRange(int, int, std::size_t) override { return {-1, EBADF}; }
  void StartWriteback(int, std::uint64_t, std::uint64_t) override {}
  int Sync(int) override { return EBADF; }
  int Close(int) override { return EBADF; }
  int Remove(const std::string&) override { return Changed().error; }
  int Link(const std::string&, const std::string&) override { return Changed().error; }
  int Rename(const std::string&, const std::string&) override { return Changed().error; }
  int SyncDirectoryOf(const std::string&) override { return ENOENT; }
  bool Exists(const std::string&) override { return false; }
  std::vector<std::string> ListDirectory(const std::string&) override { return {}; }

  int changes = 0;

 private:
  velta::OpenedFile Changed() {
    ++changes;
    return {-1, EROFS, 0};
  }
};

class SilentConsole final : public velta::Console {
 public:
  void Print(std::string_view text) override { printed.append(text); }
  void FlushKeys() override {}
  int ReadKeyWithEcho() override { return -1; }
  std::string printed;
};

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

  const velta::CommandLine command = velta::ParseCommandLine(words);
  bool flags_valid = words.size() >= 3 && words[2].starts_with('/');
  velta::FeatureSwitches flagged;
  for (size_t i = 1; flags_valid && i < words[2].size(); ++i) {
    const char flag = words[2][i];
    flagged.headers = flagged.headers || flag == 'H' || flag == 'h';
    flagged.footers = flagged.footers || flag == 'F' || flag == 'f';
    flagged.footnotes = flagged.footnotes || flag == '*';
    flags_valid = std::string_view("HhFf*").find(flag) != std::string_view::npos;
  }
  velta::CommandKind expected = velta::CommandKind::kUsage;
  if (words.size() == 1 && words[0] == "--help") {
    expected = velta::CommandKind::kHelp;
  } else if (words.size() == 1 && words[0] == "--version") {
    expected = velta::CommandKind::kVersion;
  } else if (flags_valid) {
    expected = velta::CommandKind::kTransfer;
  }
  Check(command.kind == expected);
  if (expected == velta::CommandKind::kTransfer) {
    Check(command.model == words[0] && command.second == words[1]);
    Check(command.switches.headers == flagged.headers);
    Check(command.switches.footers == flagged.footers);
    Check(command.switches.footnotes == flagged.footnotes);
  }
  for (size_t i = 0; i < words.size() && i < 2; ++i) CheckCompletion(words[i]);

  EmptyFileSystem files;
  SilentConsole console;
  const int code = velta::RunVelta(words, files, console);
  Check(files.changes == 0);
  const std::string& printed = console.printed;
  switch (expected) {
    case velta::CommandKind::kHelp: Check(code == 0 && printed == velta::UsageText()); break;
    case velta::CommandKind::kVersion: Check(code == 0 && printed == velta::VersionText()); break;
    case velta::CommandKind::kUsage:
      Check(code == 1 && printed == velta::BannerText() + velta::UsageText());
      break;
    case velta::CommandKind::kTransfer:
      // Nothing exists, not even the directory of the model.
      Check(code == 1 && printed == velta::BannerText() + std::string(velta::kNoDirectoryText));
      break;
  }
  return 0;
}
