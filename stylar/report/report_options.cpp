#include "report/report_options.h"

#include <string_view>

#include "text/shown_text.h"

namespace stylar {

namespace {

// Adds the kinds of a comma list to `kinds`; false on an unknown or empty
// one, with the reason.
bool AddKinds(std::string_view list, std::array<bool, kKindCount>& kinds, std::string& reason) {
  for (;;) {
    const std::size_t comma = list.find(',');
    const std::string_view name = list.substr(0, comma);
    if (name == "ease") {
      kinds[0] = true;
    } else if (name == "interest") {
      kinds[1] = true;
    } else if (name == "negativity") {
      kinds[2] = true;
    } else if (name == "all") {
      kinds = {true, true, true};
    } else {
      reason = "unknown kind " + QuotedWord(name) + " (ease, interest, negativity or all)";
      return false;
    }
    if (comma == std::string_view::npos) return true;
    list.remove_prefix(comma + 1);
  }
}

// N of --fail-under: decimal digits only, 0 to 100; false with the reason.
bool ReadGate(std::string_view text, int& gate, std::string& reason) {
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') {
      value = -1;
      break;
    }
    value = value * 10 + (c - '0');
    if (value > 100) break;  // already out of range; no overflow on long numbers
  }
  if (text.empty() || value < 0 || value > 100) {
    reason = "--fail-under needs a whole number from 0 to 100, not " + QuotedWord(text);
    return false;
  }
  gate = value;
  return true;
}

// A reading of the words, so far.
class Reading {
 public:
  explicit Reading(const std::vector<std::string>& words) : words_(words) {}

  // Reads every word in turn.
  ParsedReport Read();

 private:
  // Reads the option words_[i]; one that takes its value from the next word
  // moves `i` on to it.
  void ReadOption(std::size_t& i);
  // --kind or --fail-under, with its value after "=" (at `equals`) or, when
  // there is none, in the next word.
  void ReadValueOption(std::string_view name, std::size_t equals, std::size_t& i);
  // --report, --json, --help or --version, which take no value.
  void ReadFlag(std::string_view name, bool has_value);
  // The first usage error is the reason; the reading goes on for --help.
  void Refuse(std::string why) {
    if (parsed_.reason.empty()) parsed_.reason = std::move(why);
  }

  const std::vector<std::string>& words_;
  ParsedReport parsed_;
  bool kind_given_ = false;
  bool files_only_ = false;  // after "--"
};

ParsedReport Reading::Read() {
  for (std::size_t i = 0; i < words_.size(); ++i) {
    const std::string_view word = words_[i];
    if (files_only_ || word == "-" || !word.starts_with("-")) {
      parsed_.options.files.emplace_back(word);
    } else {
      ReadOption(i);
    }
  }
  if (parsed_.reason.empty() && parsed_.options.files.empty()) {
    parsed_.reason = "no FILE to report on (- reads standard input)";
  }
  if (!kind_given_) parsed_.options.kinds = {true, true, true};
  return parsed_;
}

void Reading::ReadOption(std::size_t& i) {
  const std::string_view word = words_[i];
  const std::size_t equals = word.find('=');
  const std::string_view name = word.substr(0, equals);
  const bool has_value = equals != std::string_view::npos;
  if (name == "--kind" || name == "--fail-under") {
    ReadValueOption(name, equals, i);
  } else if (name == "--" && !has_value) {
    files_only_ = true;
  } else if (name == "--report" || name == "--json" || name == "--help" || name == "--version") {
    ReadFlag(name, has_value);
  } else {
    Refuse("unknown option " + QuotedWord(word));
  }
}

void Reading::ReadValueOption(std::string_view name, std::size_t equals, std::size_t& i) {
  std::string_view value;
  if (equals != std::string_view::npos) {
    value = std::string_view(words_[i]).substr(equals + 1);
  } else if (i + 1 < words_.size()) {
    value = words_[++i];
  } else {
    Refuse("option " + QuotedWord(name) + " needs a value");
    return;
  }
  std::string why;
  ReportOptions& options = parsed_.options;
  const bool read = name == "--kind" ? AddKinds(value, options.kinds, why)
                                     : ReadGate(value, options.fail_under, why);
  if (!read) Refuse(why);
  kind_given_ = kind_given_ || name == "--kind";
}

void Reading::ReadFlag(std::string_view name, bool has_value) {
  if (has_value) {
    Refuse("option " + QuotedWord(name) + " takes no value");
    return;
  }
  parsed_.options.json = parsed_.options.json || name == "--json";
  parsed_.help = parsed_.help || name == "--help";
  parsed_.version = parsed_.version || name == "--version";
}

}  // namespace

ParsedReport ParseReportOptions(const std::vector<std::string>& words) {
  return Reading(words).Read();
}

}  // namespace stylar
