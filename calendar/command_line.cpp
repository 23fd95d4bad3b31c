/*
 * Turns the words after the program name into one Command value. Leading option words are taken
 * one at a time, each value checked as soon as it is read, and the words left over become the
 * params unchanged. The first misuse ends the reading with kUsageError, so action has to be looked
 * at before the other fields.
 */
#include "command_line.h"

#include <optional>
#include <string_view>

#include "reform_places.h"

namespace calendar {

namespace {

constexpr std::string_view kReformOption = "--reform";
constexpr std::string_view kYearOption = "--year";
constexpr long kLastYear = 32767;

// The word as a message may show it: control characters become "?", so
// that a word cannot move the cursor or clear the terminal it is shown on.
std::string Shown(std::string_view word) {
  std::string shown(word);
  for (char& c : shown) {
    // Where char is signed, a byte from 0x80 up is negative and would pass for a control
    // character; the cast keeps UTF-8 text as it is.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) c = '?';
  }
  return shown;
}

std::string AcceptedPlaces() {
  std::string codes;
  for (const ReformPlace& place : ReformPlaces()) {
    codes += codes.empty() ? "" : " ";
    codes += place.code;
  }
  return "WHERE is a country code (" + codes + "), a date YYYY-MM-DD from 1582-10-04 on, " +
         "gregorian or julian";
}

// A year of --year: decimal digits only, 0 to kLastYear.
std::optional<long> ReadYear(std::string_view text) {
  if (text.empty()) return std::nullopt;
  long year = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    year = year * 10 + (c - '0');
    // Testing after each digit keeps year at 327679 or less, so a long row of digits cannot
    // overflow.
    if (year > kLastYear) return std::nullopt;
  }
  return year < 100 ? year + 1900 : year;
}

Command WithAction(Action action) {
  Command command;
  command.action = action;
  return command;
}

Command UsageError(std::string reason) {
  Command command = WithAction(Action::kUsageError);
  command.reason = std::move(reason);
  return command;
}

// The option a word starts, and its value after "=" when it has one.
struct OptionWord {
  std::string_view name;
  // Missing and empty differ: "--year" takes the next word as its value, while "--year=" has an
  // empty one, which ReadYear refuses.
  std::optional<std::string_view> value;
};

std::optional<OptionWord> ReadOption(std::string_view word) {
  for (std::string_view name : {kReformOption, kYearOption}) {
    if (word == name) return OptionWord{name, std::nullopt};
    // The "=" must follow the name directly, so "--years" is no option and becomes the first
    // parameter.
    if (word.starts_with(name) && word.size() > name.size() && word[name.size()] == '=')
      return OptionWord{name, word.substr(name.size() + 1)};
  }
  return std::nullopt;
}

}  // namespace

Command ParseCommandLine(const Words& words) {
  if (words.size() == 1 && words[0] == "--help") return WithAction(Action::kShowHelp);
  if (words.size() == 1 && words[0] == "--version") return WithAction(Action::kShowVersion);

  Command command;
  bool reform_given = false;
  bool year_given = false;
  size_t next = 0;
  for (std::optional<OptionWord> option;
       next < words.size() && (option = ReadOption(words[next])).has_value();
       ++next) {
    if (option->name == kReformOption) {
      if (reform_given) return UsageError("--reform given twice");
      reform_given = true;
      if (!option->value) return UsageError("--reform needs a WHERE: " + AcceptedPlaces());
      const std::optional<Reform> reform = ParseReform(*option->value);
      if (!reform)
        return UsageError("unknown WHERE for --reform: '" + Shown(*option->value) + "'; " +
                          AcceptedPlaces());
      command.reform = *reform;
    } else {
      if (year_given) return UsageError("--year given twice");
      year_given = true;
      std::string_view text;
      if (option->value) {
        text = *option->value;
      } else if (next + 1 < words.size()) {
        // Steps onto the value; the loop's own step then passes it. The word is taken whatever it
        // looks like, so "--year --julian" is an invalid YEAR.
        text = words[++next];
      } else {
        return UsageError("--year needs a YEAR");
      }
      const std::optional<long> year = ReadYear(text);
      if (!year)
        return UsageError("invalid YEAR for --year: '" + Shown(text) +
                          "' (a number from 0 to 32767)");
      command.action = Action::kYear;
      command.year = *year;
    }
  }
  // For "--year 1992 out.txt" next is 2 here, which leaves out.txt alone.
  command.params.assign(words.begin() + static_cast<long>(next), words.end());
  if (year_given && command.params.size() > 1)
    return UsageError("too many words after --year YEAR: only an output file may follow");
  return command;
}

}  // namespace calendar
