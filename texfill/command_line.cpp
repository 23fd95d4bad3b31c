#include "command_line.h"

#include <charconv>

#include "answer.h"
#include "shown_text.h"

namespace texfill {

namespace {

// A word of the command line as a reason quotes it.
std::string Quoted(std::string_view word) { return "'" + ShownText(word) + "'"; }

// The words of the command line, taken one at a time.
class Parser {
 public:
  explicit Parser(const Words& words) : words_(words) {}

  Command Parse() {
    Command command{Action::kScript, {}, {}};
    for (next_ = 0; next_ < words_.size();) {
      const std::string& word = words_[next_++];
      if (word == "--help") return Command{Action::kShowHelp, {}, {}};
      if (word == "--version") return Command{Action::kShowVersion, {}, {}};
      std::string reason = TakeOption(word, command.script);
      if (!reason.empty()) return Command{Action::kUsageError, {}, std::move(reason)};
    }
    if (!length_given_) return Command{Action::kUsageError, {}, "--length=K is needed"};
    return command;
  }

 private:
  // Reads the script form's option that word begins (with its value, when
  // it takes one) into options. Returns the reason it is refused, or empty.
  std::string TakeOption(const std::string& word, ScriptOptions& options) {
    std::optional<std::string> value;
    if (word == "--headline") {
      options.layout.headline = true;
    } else if (word == "--spacing") {
      options.layout.spacing = true;
    } else if (TakeValue(word, "--length", &value)) {
      if (!value) return "--length needs a length in K";
      if (length_given_) return "--length is given twice";
      length_given_ = true;
      std::optional<float> length = ParseLength(ParseAnswer(*value));
      if (!length) return "not a length in K: " + Quoted(*value);
      options.layout.length_in_k = *length;
    } else if (TakeValue(word, "--seed", &value)) {
      if (!value) return "--seed needs a number";
      if (options.seed) return "--seed is given twice";
      options.seed = ParseSeed(*value);
      if (!options.seed) return "not a seed from 0 to 18446744073709551615: " + Quoted(*value);
    } else if (word.starts_with("-o")) {
      if (word.size() > 2) {
        value = word.substr(2);
      } else if (next_ < words_.size()) {
        value = words_[next_++];
      }
      if (!value) return "-o needs a file name";
      if (output_given_) return "-o is given twice";
      output_given_ = true;
      options.output = *value;
    } else if (word.size() > 1 && word[0] == '-') {
      return "unknown option " + Quoted(word);
    } else {
      return "unexpected argument " + Quoted(word);
    }
    return {};
  }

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
    if (next_ < words_.size()) *value = words_[next_++];
    return true;
  }

  const Words& words_;
  size_t next_ = 0;
  bool length_given_ = false;
  bool output_given_ = false;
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

Command ParseCommandLine(const Words& words) {
  if (words.empty()) return Command{};
  return Parser(words).Parse();
}

bool ToStandardOutput(const ScriptOptions& options) { return options.output == "-"; }

}  // namespace texfill
