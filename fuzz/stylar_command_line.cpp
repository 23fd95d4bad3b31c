// Stylar's command line: words from the input, split at NUL bytes. Checked:
// only a lone --help or --version is an option without --report, and any
// other words ask for the full screen, refused without a terminal before a
// file is touched; with --report, a refusal is a usage error whose reason is
// one line without control characters, printed with the usage and nothing
// else, status 2; an accepted report has a FILE and a kind, a gate of none
// or 0 to 100, and the same options come back from a command line written
// out from them; help, with or without --report, is the usage lines and
// more in lines of at most 80 columns naming every option, the version one
// line, each printed alone.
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
  Check(stylar::VersionText() == std::string("stylar ") + STYLAR_VERSION + "\n");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const stylar::Words words = input_words::Split(data, size, 32);

  const stylar::Command command = stylar::ParseCommandLine(words);
  NoFiles files;
  stylar::FakeSystem system(files);
  if (!command.report_mode) {
    const bool lone = words.size() == 1;
    Check((command.action == stylar::Action::kShowHelp) == (lone && words[0] == "--help"));
    Check((command.action == stylar::Action::kShowVersion) == (lone && words[0] == "--version"));
    if (command.action != stylar::Action::kScreen) {
      CheckHelpAndVersion();
      return 0;
    }
    // Without a terminal the full screen is refused before anything is read.
    Check(stylar::Run(words, system) == 1 && system.OutText().empty());
    return 0;
  }

  switch (command.action) {
    case stylar::Action::kShowHelp:
    case stylar::Action::kShowVersion: {
      CheckHelpAndVersion();
      Check(stylar::Run(words, system) == stylar::kReportDone);
      Check(system.OutText() == (command.action == stylar::Action::kShowHelp
                                     ? stylar::HelpText()
                                     : stylar::VersionText()));
      Check(system.ErrText().empty());
      return 0;
    }
    case stylar::Action::kUsageError: {
      Check(!command.reason.empty());
      for (const char c : command.reason) {
        Check(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F);
      }
      Check(stylar::Run(words, system) == stylar::kReportUsageError);
      Check(system.OutText().empty());
      Check(system.ErrText() == "stylar: " + command.reason + "\n" + stylar::ShortUsage());
      return 0;
    }
    case stylar::Action::kReport: break;
    case stylar::Action::kScreen: Check(false);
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
