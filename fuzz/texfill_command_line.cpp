// TEXFILL's command line: words from the input (split at NUL bytes) run on
// a system of fakes whose files take 20000 bytes at most. Checked: help and
// the version print on standard output only; a usage error exits 2 with its
// reason and the usage on standard error and touches no file; words without
// a script option hold the dialogue; the script form prints nothing on
// success and writes exactly the dialogue's file for the same answers and
// seed, the same bytes when run again, or fails with exit 1 and one line
// naming the output.
#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "command_line.h"
#include "input_words.h"
#include "program.h"
#include "tests/fakes.h"
#include "texfill.h"

namespace {

void Check(bool promise) {
  if (!promise) std::abort();
}

constexpr size_t kCapacity = 20000;

class FakeSystem : public texfill::System {
 public:
  explicit FakeSystem(uint64_t seed) : seed_(seed) {
    files.write_error = ENOSPC;
    files.fail_after = kCapacity;
  }
  texfill::Console& DialogueConsole() override {
    dialogue = true;
    return console_;
  }
  texfill::FileSystem& Files() override { return files; }
  uint64_t FreshSeed() override { return seed_; }
  void WriteOutput(std::string_view text) override { out += text; }
  void WriteError(std::string_view text) override { err += text; }
  void IgnoreBrokenPipes() override {}

  texfill::MemoryFiles files;
  std::string out;
  std::string err;
  bool dialogue = false;

 private:
  uint64_t seed_;
  texfill::ScreenConsole console_{{}};  // the input ends at once
};

bool AnyScriptOption(const std::vector<std::string>& words) {
  for (const std::string& word : words) {
    if (word == "--length" || word.starts_with("--length=") || word == "--headline" ||
        word == "--spacing" || word == "--seed" || word.starts_with("--seed=") ||
        word.starts_with("-o")) {
      return true;
    }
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

void CheckScript(const texfill::ScriptOptions& options, FakeSystem& system, int status,
                 uint64_t seed) {
  const bool to_standard_output = options.output == "-";
  const std::string name =
      to_standard_output ? texfill::MemoryFiles::kStandardOutput : options.output;
  Check(system.out.empty() && !system.dialogue);
  if (status == 1) {
    const std::string start =
        "texfill: " + (to_standard_output ? std::string("standard output") : options.output) + ": ";
    Check(system.err.starts_with(start) && system.err.back() == '\n');
    Check(system.files.contents[name].size() <= kCapacity);
    return;
  }
  Check(status == 0 && system.err.empty());
  Check(std::isfinite(options.layout.length_in_k));
  const std::string& written = system.files.contents[name];
  Check(written == DialogueFile(options.layout, options.seed.value_or(seed)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<std::string> words = input_words::Split(data, size, 12);
  const uint64_t fresh_seed = size;

  const texfill::CommandLine line = texfill::ParseCommandLine(words);
  FakeSystem system(fresh_seed);
  const int status = texfill::RunProgram(words, system);
  switch (line.form) {
    case texfill::Form::kHelp:
    case texfill::Form::kVersion:
      Check(status == 0 && !system.out.empty() && system.err.empty());
      Check(system.files.created.empty() && !system.dialogue);
      break;
    case texfill::Form::kUsageError:
      Check(status == texfill::kUsageErrorCode && system.out.empty());
      Check(system.err.starts_with("texfill: " + line.error + "\n"));
      Check(!line.error.empty() && system.err.find("\nUsage: texfill\n") != std::string::npos);
      Check(system.files.created.empty() && !system.dialogue);
      Check(AnyScriptOption(words));
      break;
    case texfill::Form::kDialogue:
      Check(status == 0 && system.dialogue && system.err.empty());
      Check(system.files.created.empty());
      Check(!AnyScriptOption(words));
      break;
    case texfill::Form::kScript: {
      Check(AnyScriptOption(words));
      CheckScript(line.script, system, status, fresh_seed);
      // A second run gives the same bytes when the seed is given.
      if (line.script.seed && status == 0) {
        FakeSystem again(fresh_seed + 1);
        Check(texfill::RunProgram(words, again) == 0);
        Check(again.files.contents == system.files.contents);
      }
      break;
    }
  }
  return 0;
}
