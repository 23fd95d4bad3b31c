/*
 * Decides how the program was asked to run and collects the script form's settings.
 * ParseCommandLine settles a lone help or version word, then scans all words for a script option;
 * without one, the words are ignored and the dialogue is chosen. With one, ScriptParser reads from
 * left to right, and the first mistake, help or version word ends the reading. ParseLength and
 * ParseSeed check the values.
 */
#include "command_line.h"

#include <charconv>

#include "answer.h"

namespace texfill {

namespace {

// Any word that begins with -o counts, so "-out" selects the script form and is later read as the
// file name "ut".
bool IsScriptOption(std::string_view word) {
  return word == "--length" || word.starts_with("--length=") || word == "--headline" ||
         word == "--spacing" || word == "--seed" || word.starts_with("--seed=") ||
         word.starts_with("-o");
}

// The words of the script form, taken one at a time.
class ScriptParser {
 public:
  explicit ScriptParser(const std::vector<std::string>& args) : args_(args) {}

  CommandLine Parse() {
    CommandLine line;
    line.form = Form::kScript;
    // These flags catch repeats, since the values cannot: a length of 0 or an output of "-" may be
    // the default or may have been given.
    bool length_given = false;
    bool output_given = false;
    for (next_ = 0; next_ < args_.size();) {
      const std::string& word = args_[next_++];
      std::optional<std::string> value;
      if (word == "--help") return CommandLine{Form::kHelp, {}, {}};
      if (word == "--version") return CommandLine{Form::kVersion, {}, {}};
      if (word == "--headline") {
        line.script.layout.headline = true;
      } else if (word == "--spacing") {
        line.script.layout.spacing = true;
      } else if (TakeValue(word, "--length", &value)) {
        if (!value) return Error("--length needs a length in K");
        if (length_given) return Error("--length is given twice");
        length_given = true;
        // "--length=" yields an empty answer, which ParseLength reads as 0, so it is accepted; an
        // empty seed is refused.
        std::optional<float> length = ParseLength(ParseAnswer(*value));
        if (!length) return Error("not a length in K: '" + *value + "'");
        line.script.layout.length_in_k = *length;
      } else if (TakeValue(word, "--seed", &value)) {
        if (!value) return Error("--seed needs a number");
        if (line.script.seed) return Error("--seed is given twice");
        line.script.seed = ParseSeed(*value);
        if (!line.script.seed) {
          return Error("not a seed from 0 to 18446744073709551615: '" + *value + "'");
        }
      } else if (word.starts_with("-o")) {
        if (word.size() > 2) {
          value = word.substr(2);
        } else if (next_ < args_.size()) {
          value = args_[next_++];
        }
        if (!value) return Error("-o needs a file name");
        if (output_given) return Error("-o is given twice");
        output_given = true;
        line.script.output = *value;
      } else if (word.size() > 1 && word[0] == '-') {
        return Error("unknown option '" + word + "'");
      } else {
        return Error("unexpected argument '" + word + "'");
      }
    }
    if (!length_given) return Error("--length=K is needed");
    return line;
  }

 private:
  // True when word is the option `name`, as "name=VALUE" or as "name" with
  // the value in the next word; *value is then the value, or nothing when
  // the words ran out.
  bool TakeValue(const std::string& word, std::string_view name,
                 std::optional<std::string>* value) {
    if (word.starts_with(name) && word.size() > name.size() && word[name.size()] == '=') {
      *value = word.substr(name.size() + 1);
      return true;
    }
    if (word != name) return false;
    // The next word is taken whatever it looks like: in "--seed --help" the value is "--help",
    // which ParseSeed refuses.
    if (next_ < args_.size()) *value = args_[next_++];
    return true;
  }

  static CommandLine Error(std::string reason) {
    return CommandLine{Form::kUsageError, {}, std::move(reason)};
  }

  // A reference, not a copy: the vector must outlive the parser, as it does in ParseCommandLine.
  const std::vector<std::string>& args_;
  size_t next_ = 0;
};

}  // namespace

std::optional<uint64_t> ParseSeed(std::string_view text) {
  // Into an unsigned value from_chars takes neither a sign nor a blank, so
  // reading to the very end means decimal digits only.
  uint64_t seed = 0;
  // Parsing stops at the first character that is not a digit, so "12x" converts but leaves end
  // short of the text and is refused; a value above 2^64-1 sets ec.
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seed);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return seed;
}

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  if (args.size() == 1 && args[0] == "--help") return CommandLine{Form::kHelp, {}, {}};
  if (args.size() == 1 && args[0] == "--version") return CommandLine{Form::kVersion, {}, {}};
  bool script = false;
  for (const std::string& word : args) script = script || IsScriptOption(word);
  if (!script) return CommandLine{};
  return ScriptParser(args).Parse();
}

}  // namespace texfill
