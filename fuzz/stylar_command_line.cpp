// Stylar's command line: words from the input, split at NUL bytes. Checked:
// without --report, no words at all ask for the full screen, refused without
// a terminal before a file is touched; --help before any "--" asks for the
// help, then --version for the version; any other words are a usage error.
// A refusal, with --report or without, is a reason of one line without
// control characters, printed with the usage and the Try line and nothing
// else, status 2; an accepted report has a FILE and a kind, a gate of none
// or 0 to 100, and the same options come back from a command line written
// out from them; help, with or without --report, is the usage lines and
// more in lines of at most 80 columns naming every option, the version two
// lines, each printed alone, and status 1 with the reason when it cannot be
// written.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "input_words.h"
#include "platform/file_system.h"
#include "program/command_line.h"
#include "program/help_text.h"
#include "program/run.h"
#include "report/report_options.h"
#include "report/run_report.h"
#include "support/fake_system.h"
#include "text/shown_text.h"

namespace {

void Check(bool promise) {
  if (!promise) std::abort();
}

// The words of a report command line that asks for `options`.
std::vector<std::string> WordsOf(const stylar::ReportOptions& options) {
  std::vector<std::string> words = {"--report"};
  const char* names[] = {"ease", "interest", "negativity"};
  std::string kinds;
  for (int k = 0; k < stylar::kKindCount; ++k) {
    if (options.kinds[k]) kinds += std::string(kinds.empty() ? "" : ",") + names[k];
  }
  words.push_back("--kind=" + kinds);
  if (options.json) words.push_back("--json");
  if (options.fail_under != stylar::kNoGate) {
    words.push_back("--fail-under=" + std::to_string(options.fail_under));
  }
  words.push_back("--");
  words.insert(words.end(), options.files.begin(), options.files.end());
  return words;
}

// Refuses to open or read anything: a usage error must not touch a file.
class NoFiles : public stylar::FileSystem {
 public:
  int FindFirst(const std::string&, uint8_t, stylar::SearchRecord&) override { return Refuse(); }
  int FindNext(stylar::SearchRecord&) override { return Refuse(); }
  int GetCurrentDir(std::string&) override { return Refuse(); }
  int ChangeDir(const std::string&) override { return Refuse(); }
  int SelectDrive(char) override { return Refuse(); }
  int OpenForReading(const std::string&, int&) override { return Refuse(); }
  int Read(int, uint8_t*, int, int&) override { return Refuse(); }
  void Close(int) override { Refuse(); }

 private:
  static int Refuse() {
    std::abort();
    return 0;
  }
};

void CheckHelpAndVersion() {
  const std::string help = stylar::HelpText();
  Check(help.starts_with(stylar::ShortUsage()) && help.size() > stylar::ShortUsage().size());
  Check(help.back() == '\n');
  for (size_t at = 0, end; at < help.size(); at = end + 1) {
    end = help.find('\n', at);
    Check(end - at <= 80);
  }
  for (const char* option :
       {"--report", "--kind=", "--json", "--fail-under=", "--help", "--version"}) {
    Check(help.find(option) != std::string::npos);
  }
  Check(stylar::VersionText() == "stylar " STYLAR_VERSION "\nDocument suite " SUITE_VERSION "\n");
}

// Runs a command line that asks for the help or the version, then again on
// an output that fails.
void CheckPrinted(const stylar::Words& words, const stylar::Command& command) {
  CheckHelpAndVersion();
  NoFiles files;
  stylar::FakeSystem system(files);
  Check(stylar::Run(words, system) == 0);
  Check(system.OutText() ==
        (command.action == stylar::Action::kShowHelp ? stylar::HelpText() : stylar::VersionText()));
  Check(system.ErrText().empty());
  stylar::FakeSystem failing(files);
  failing.FailOutput();
  Check(stylar::Run(words, failing) == 1);
  Check(failing.ErrText() == "stylar: standard output: No space left on device\n");
}

// True when `option` is among the words before any "--".
bool HasOption(const stylar::Words& words, const char* option) {
  for (const std::string& word : words) {
    if (word == "--") return false;
    if (word == option) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const stylar::Words words = input_words::Split(data, size, 32);

  const stylar::Command command = stylar::ParseCommandLine(words);
  NoFiles files;
  stylar::FakeSystem system(files);
  if (!command.report_mode) {
    // (In the report mode a word after --kind or --fail-under is its value.)
    const bool help = HasOption(words, "--help");
    const bool version = !help && HasOption(words, "--version");
    Check((command.action == stylar::Action::kShowHelp) == help);
    Check((command.action == stylar::Action::kShowVersion) == version);
  }
  Check((command.action == stylar::Action::kScreen) == words.empty());
  Check(command.report_mode || command.action != stylar::Action::kReport);

  switch (command.action) {
    case stylar::Action::kScreen:
      // Without a terminal the full screen is refused before anything is read.
      Check(stylar::Run(words, system) == 1 && system.OutText().empty());
      return 0;
    case stylar::Action::kShowHelp:
    case stylar::Action::kShowVersion: CheckPrinted(words, command); return 0;
    case stylar::Action::kUsageError: {
      Check(!command.reason.empty());
      Check(stylar::ShownText(command.reason) == command.reason);
      Check(stylar::Run(words, system) == stylar::kReportUsageError);
      Check(system.OutText().empty());
      Check(system.ErrText() == "stylar: " + command.reason + "\n" + stylar::ShortUsage() +
                                    "Try 'stylar --help' for more.\n");
      return 0;
    }
    case stylar::Action::kReport: break;
  }
  const stylar::ReportOptions& options = command.report;
  Check(!options.files.empty());
  Check(options.kinds[0] || options.kinds[1] || options.kinds[2]);
  Check(options.fail_under == stylar::kNoGate ||
        (options.fail_under >= 0 && options.fail_under <= 100));
  const stylar::Command again = stylar::ParseCommandLine(WordsOf(options));
  Check(again.action == stylar::Action::kReport);
  Check(again.report.kinds == options.kinds && again.report.json == options.json &&
        again.report.fail_under == options.fail_under && again.report.files == options.files);
  return 0;
}
