#pragma once
// The words of the command line: the dialogue, help, version, or the script
// form that writes one file without asking:
//   texfill --length=K [--headline] [--spacing] [--seed=N] [-o FILE]
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "greeked_text.h"

namespace texfill {

enum class Form { kDialogue, kHelp, kVersion, kScript, kUsageError };

struct ScriptOptions {
  TextLayout layout;
  std::optional<uint64_t> seed;  // none: a fresh seed for every run
  std::string output = "-";      // "-": standard output
};

struct CommandLine {
  Form form = Form::kDialogue;
  ScriptOptions script;  // for kScript
  std::string error;     // for kUsageError: the reason, one line
};

// Reads the arguments (without the program name). A lone --help or --version
// asks for that. Arguments that hold none of the script form's options
// (--length, --headline, --spacing, --seed, -o) leave the dialogue as it
// always was, whatever they are. Otherwise every word must belong to the
// script form: --length=K once (K as the dialogue reads a length; an answer
// it would refuse is a usage error), --seed=N once (0 to 2^64-1, decimal
// digits only), -o FILE once ("-" is standard output); --length and --seed
// also take their value as the next word, -o also joined (-oFILE); --help
// and --version among them still ask for help or the version. Cannot fail:
// any mistake gives kUsageError with its reason.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

// The seed that text gives: decimal digits only, 0 to 2^64-1. Returns
// nothing for anything else (a sign, a blank, no digit, too large).
std::optional<uint64_t> ParseSeed(std::string_view text);

}  // namespace texfill
