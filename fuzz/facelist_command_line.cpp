// FACELIST's command line: words split at the zero bytes of the input. The
// words are read as they say (a lone --help or --version, otherwise the width
// table and the sample, or the usage text for no word), the table name is
// completed with ".WID" exactly when its own name has no dot, and a whole run
// on a name without "/", looked for in a private folder that holds no width
// table (only the texts "fonts.wid", "FONTS.Wid" and "fonts.wiz" and a folder
// "dir.wid"), ends with one of the messages for a table that cannot be used,
// so that no FACELIST.TXT is begun.
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "command_line.h"
#include "fakes.h"
#include "help_text.h"
#include "input_words.h"
#include "messages.h"
#include "run.h"
#include "table_name.h"

namespace {

void Check(bool promise) {
  if (!promise) std::abort();
}

// The folder of this process, removed at exit. Its names differ from the
// completed ones only in the letter case of "WID".
class Folder {
 public:
  Folder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "facelist-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    path_ = pattern;
    for (const char* name : kTexts) std::ofstream(path_ + "/" + name) << "not a width table\n";
    ::mkdir((path_ + "/" + kFolder).c_str(), 0700);
  }
  ~Folder() {
    for (const char* name : kTexts) ::unlink((path_ + "/" + name).c_str());
    ::rmdir((path_ + "/" + kFolder).c_str());
    ::rmdir(path_.c_str());
  }
  const std::string& Path() const { return path_; }

 private:
  static constexpr const char* kTexts[] = {"fonts.wid", "FONTS.Wid", "fonts.wiz"};
  static constexpr const char* kFolder = "dir.wid";
  std::string path_;
};

void CheckTableName(const std::string& typed) {
  const facelist::TableName name = facelist::CompleteTableName(typed);
  const std::size_t cut = typed.find_last_of("/\\:");
  const std::string own = cut == std::string::npos ? typed : typed.substr(cut + 1);
  const std::size_t stem = std::min(own.find('.'), own.size());
  // At most four bytes make one character of a name.
  if (stem <= 8) Check(!name.too_long);
  if (stem > 32) Check(name.too_long);
  if (name.too_long) {
    Check(!name.completed && name.path == typed);
  } else {
    Check(name.completed == (own.find('.') == std::string::npos));
    Check(name.path == (name.completed ? typed + ".WID" : typed));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const Folder folder;
  const std::vector<std::string> words = input_words::Split(data, size, 4);

  const facelist::Command command = facelist::ParseCommandLine(words);
  using facelist::Action;
  if (words.size() == 1 && words[0] == "--help") {
    Check(command.action == Action::kShowHelp);
  } else if (words.size() == 1 && words[0] == "--version") {
    Check(command.action == Action::kShowVersion);
  } else if (words.empty()) {
    Check(command.action == Action::kShowUsage);
  } else {
    Check(command.action == Action::kSpecimen && command.table == words[0]);
    Check(command.sample == (words.size() > 1 ? words[1] : std::string(facelist::kDefaultSample)));
    CheckTableName(command.table);
  }
  if (command.action == Action::kSpecimen && command.table.find('/') != std::string::npos) {
    return 0;
  }

  std::vector<std::string> in_folder = words;
  if (command.action == Action::kSpecimen) in_folder[0] = folder.Path() + "/" + words[0];
  facelist::testing::FakeSystem system;
  const int code = facelist::Run(in_folder, system);
  const std::string& console = system.output;
  const std::string banner(facelist::BannerText());
  Check(system.error.empty());
  switch (command.action) {
    case Action::kShowHelp: Check(code == 0 && console == facelist::HelpText()); break;
    case Action::kShowVersion: Check(code == 0 && console == facelist::VersionText()); break;
    case Action::kShowUsage:
      Check(code == 1 && console == banner + std::string(facelist::UsageText()));
      break;
    case Action::kSpecimen: {
      Check(code == 1 && console.starts_with(banner));
      const std::string_view message = std::string_view(console).substr(banner.size());
      // "." and ".." are folders, which open as no table; a name too long for
      // the system has no path; the two texts are no width tables.
      Check(message == facelist::kNotFoundMessage || message == facelist::kNoPathMessage ||
            message == facelist::kLongNameMessage || message == facelist::kOtherOpenMessage ||
            message == facelist::kFormatMessage);
      break;
    }
  }
  return 0;
}
