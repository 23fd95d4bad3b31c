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

// The arguments, without the program's name.
using Words = std::vector<std::string>;

enum class Action { kDialogue, kShowHelp, kShowVersion, kScript, kUsageError };

struct ScriptOptions {
  TextLayout layout;
  std::optional<uint64_t> seed;  // none: a fresh seed for every run
  std::string output = "-";      // "-": standard output
};

struct Command {
  Action action = Action::kDialogue;
  ScriptOptions script;  // for kScript
  std::string reason;    // for kUsageError: one line, control characters shown as '?'
};

// Reads the arguments. No argument at all is the dialogue. Otherwise every
// word must be one of texfill's options, read in order: --help or --version
// asks for that (once reached, whatever follows); --length=K once (K as the
// dialogue reads a length; an answer it would refuse is a usage error),
// --seed=N once (0 to 2^64-1, decimal digits only), -o FILE once ("-" is
// standard output), --headline, --spacing; --length and --seed also take
// their value as the next word, -o also joined (-oFILE); the script form
// needs --length. Cannot fail: any other word or mistake gives kUsageError
// with its reason.
Command ParseCommandLine(const Words& words);

// The seed that text gives: decimal digits only, 0 to 2^64-1. Returns
// nothing for anything else (a sign, a blank, no digit, too large).
std::optional<uint64_t> ParseSeed(std::string_view text);

// True when the options send the text to standard output.
bool ToStandardOutput(const ScriptOptions& options);

}  // namespace texfill
