// TEXFILL's command line: words from the input (split at NUL bytes) run on
// a system of fakes whose files take 20000 bytes at most. Checked: help and
// the version print exactly their texts on standard output only, or fail
// with status 1 and a message when it takes nothing; a usage error exits 2
// with its reason (free of control characters), the usage and the pointer
// to --help on standard error and touches no file; only no words at all
// hold the dialogue; the script form prints nothing on success and writes
// exactly the dialogue's file for the same answers and seed, the same bytes
// when run again, or fails with exit 1 and one line naming the output.
#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "command_line.h"
#include "fakes.h"
#include "help_text.h"
#include "input_words.h"
#include "run.h"
#include "shown_text.h"
#include "texfill.h"

namespace {

void Check(bool promise) {
  if (!promise) std::abort();
}

constexpr size_t kCapacity = 20000;

// A system whose files fill up at kCapacity and whose dialogue input ends at once.
void LimitFiles(texfill::FakeSystem& system, uint64_t seed) {
  system.fresh_seed = seed;
  system.files.write_error = ENOSPC;
  system.files.fail_after = kCapacity;
}

bool HasControlCharacter(std::string_view text) {
  for (char c : text) {
    if (static_cast<unsigned char>(c) < 32 || c == 127) return true;
  }
  return false;
}

// The file the dialogue writes for the layout, its blocks from seed.
std::string DialogueFile(const texfill::TextLayout& layout, uint64_t seed) {
  char length[32];
  // Nine digits give back the same single-precision value.
  std::snprintf(length, sizeof length, "%.9g", static_cast<double>(layout.length_in_k));
  texfill::ScreenConsole console(
      {"out.txt", length, layout.headline ? "y" : "n", layout.spacing ? "y" : "n", "n"});
  texfill::MemoryFiles files;
  texfill::RandomBlockChooser chooser(seed);
  Check(texfill::RunTexfill(console, files, chooser).exit_code == 0);
  return files.contents["out.txt"];
}

void CheckScript(const texfill::ScriptOptions& options, texfill::FakeSystem& system, int status,
                 uint64_t seed) {
  const bool to_standard_output = texfill::ToStandardOutput(options);
  const std::string name =
      to_standard_output ? texfill::MemoryFiles::kStandardOutput : options.output;
  Check(system.out.empty() && system.consoles == 0);
  if (status == 1) {
    const std::string start =
        "texfill: " +
        (to_standard_output ? std::string("standard output") : texfill::ShownText(options.output)) +
        ": ";
    Check(system.err.starts_with(start) && system.err.back() == '\n');
    Check(system.err.find('\n') == system.err.size() - 1);
    Check(system.files.contents[name].size() <= kCapacity);
    return;
  }
  Check(status == 0 && system.err.empty());
  Check(std::isfinite(options.layout.length_in_k));
  const std::string& written = system.files.contents[name];
  Check(written == DialogueFile(options.layout, options.seed.value_or(seed)));
}

// Help or the version: the text on standard output alone; standard output
// that takes nothing makes it a failure, named.
void CheckShown(const texfill::Words& words, const std::string& text,
                const texfill::FakeSystem& system, int status) {
  Check(status == 0 && system.err.empty() && system.out == text);
  Check(system.files.created.empty() && system.consoles == 0);
  texfill::FakeSystem full;
  full.output_error = ENOSPC;
  Check(texfill::Run(words, full) == 1 && full.out.empty());
  Check(full.err == "texfill: standard output: " + std::string(std::strerror(ENOSPC)) + "\n");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const texfill::Words words = input_words::Split(data, size, 12);
  const uint64_t fresh_seed = size;

  const texfill::Command command = texfill::ParseCommandLine(words);
  texfill::FakeSystem system;
  LimitFiles(system, fresh_seed);
  const int status = texfill::Run(words, system);
  Check(!system.ended_by_broken_pipe);  // no write here fails with EPIPE
  switch (command.action) {
    case texfill::Action::kShowHelp:
    case texfill::Action::kShowVersion:
      CheckShown(words,
                 command.action == texfill::Action::kShowHelp ? texfill::HelpText()
                                                              : texfill::VersionText(),
                 system,
                 status);
      break;
    case texfill::Action::kUsageError:
      Check(status == texfill::kUsageErrorCode && system.out.empty());
      Check(!command.reason.empty() && !HasControlCharacter(command.reason));
      Check(system.err == "texfill: " + command.reason + "\n" + texfill::ShortUsage() +
                              "Try 'texfill --help' for more.\n");
      Check(system.files.created.empty() && system.consoles == 0);
      Check(!words.empty());
      break;
    case texfill::Action::kDialogue:
      Check(status == 0 && system.consoles == 1 && system.err.empty());
      Check(system.files.created.empty());
      Check(words.empty());
      break;
    case texfill::Action::kScript: {
      CheckScript(command.script, system, status, fresh_seed);
      // A second run gives the same bytes when the seed is given.
      if (command.script.seed && status == 0) {
        texfill::FakeSystem again;
        LimitFiles(again, fresh_seed + 1);
        Check(texfill::Run(words, again) == 0);
        Check(again.files.contents == system.files.contents);
      }
      break;
    }
  }
  return 0;
}
