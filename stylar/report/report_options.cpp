#include "report/report_options.h"

#include <cstdio>
#include <string_view>

namespace stylar {

namespace {

// The word as a reason quotes it: control bytes escaped, so that the reason
// stays on one line whatever the word holds.
std::string Quoted(std::string_view word) {
  std::string out = "'";
  for (const char c : word) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\x%02X", byte);
      out += escape;
    } else {
      out += c;
    }
  }
  return out + "'";
}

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
      reason = "unknown kind " + Quoted(name) + " (ease, interest, negativity or all)";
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
    reason = "--fail-under needs a whole number from 0 to 100, not " + Quoted(text);
    return false;
  }
  gate = value;
  return true;
}

}  // namespace

ParsedReport ParseReportOptions(const std::vector<std::string>& words) {
  ParsedReport parsed;
  ReportOptions& options = parsed.options;
  bool help = false, version = false, kind_given = false, files_only = false;
  std::string reason;
  // Records the first usage error only; the reading goes on for --help.
  const auto refuse = [&reason](std::string why) {
    if (reason.empty()) reason = std::move(why);
  };

  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string_view word = words[i];
    if (files_only || word == "-" || !word.starts_with("-")) {
      options.files.emplace_back(word);
      continue;
    }
    const std::size_t equals = word.find('=');
    const std::string_view name = word.substr(0, equals);
    const bool has_value = equals != std::string_view::npos;
    if (name == "--kind" || name == "--fail-under") {
      std::string_view value;
      if (has_value) {
        value = word.substr(equals + 1);
      } else if (i + 1 < words.size()) {
        value = words[++i];
      } else {
        refuse("option " + Quoted(name) + " needs a value");
        continue;
      }
      std::string why;
      const bool read = name == "--kind" ? AddKinds(value, options.kinds, why)
                                         : ReadGate(value, options.fail_under, why);
      if (!read) refuse(why);
      kind_given = kind_given || name == "--kind";
    } else if (name == "--" && !has_value) {
      files_only = true;
    } else if (name == "--report" || name == "--json" || name == "--help" || name == "--version") {
      if (has_value) {
        refuse("option " + Quoted(name) + " takes no value");
        continue;
      }
      options.json = options.json || name == "--json";
      help = help || name == "--help";
      version = version || name == "--version";
    } else {
      refuse("unknown option " + Quoted(word));
    }
  }

  parsed.help = help;
  parsed.version = version;
  parsed.reason = reason;
  if (reason.empty() && options.files.empty()) {
    parsed.reason = "no FILE to report on (- reads standard input)";
  }
  if (!kind_given) options.kinds = {true, true, true};
  return parsed;
}

}  // namespace stylar
