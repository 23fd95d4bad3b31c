// calendar's command line: up to five words, a date for today (or none) and
// a failing step of the output file, from the input. A lone --help or
// --version gives its text and touches no file; a misused --reform or
// --year is a usage error that touches no file; any other run either fails
// with one message line (a failed step always so) or writes well-formed
// months: the two heading lines, then weeks of seven cells whose days count
// up by one with at most one jump (the change of calendar; with the default
// change only October 1582's from 4 to 15, every month from its 1st to its
// end), CR LF line ends and one Ctrl-Z at the very end; --year writes the
// twelve months in order.
//   byte 0   from F0 hex up: no date today; else today's month
//   byte 1   from F0 hex up: the step that fails, by its low two bits (open,
//            empty, write, close); else today's day
//   byte 2   today's year after 1900; with a failing write, the bytes that
//            still go in, by sixteens; the rest: words split at zero bytes
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar_run.h"
#include "command_line.h"
#include "fakes.h"
#include "help_text.h"
#include "input_words.h"
#include "month_grid.h"
#include "run.h"

namespace {

using calendar::testing::FaultyFileSystem;

void Check(bool promise) {
  if (!promise) std::abort();
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find("\r\n", start)) != std::string_view::npos; start = end + 2) {
    lines.emplace_back(text.substr(start, end - start));
  }
  Check(start == text.size());  // every line ends in CR LF
  return lines;
}

// Checks the lines of one month; strict is the default change of calendar.
void CheckMonthLines(const std::vector<std::string>& lines, bool strict) {
  Check(lines.size() >= 2 && lines.size() <= 8);
  Check(lines[0].starts_with("@MONTH = "));
  Check(lines[1] == "@WEEKDAY = \tSun\tMon\tTues\tWed\tThur\tFri\tSat");
  int previous = 0;
  bool jumped = false;
  for (size_t i = 2; i < lines.size(); ++i) {
    const std::string_view prefix = "@CalendarDates = ";
    Check(lines[i].starts_with(prefix));
    std::string_view cells = std::string_view(lines[i]).substr(prefix.size());
    int count = 0;
    while (!cells.empty()) {
      Check(cells.front() == '\t');
      cells.remove_prefix(1);
      const size_t end = cells.find('\t');
      const std::string day(cells.substr(0, end));
      cells = end == std::string_view::npos ? std::string_view() : cells.substr(end);
      ++count;
      if (day.empty()) {
        Check(previous == 0);  // blank cells only before the first day
        continue;
      }
      const int value = std::atoi(day.c_str());
      Check(day == std::to_string(value) && value >= 1 && value <= 31);
      if (value != previous + 1) {
        Check(!jumped && value > previous + 1);
        Check(!strict || (previous == 4 && value == 15));
        jumped = true;
      }
      previous = value;
    }
    Check(count >= 1 && count <= 7);
    Check(count == 7 || i + 1 == lines.size());
  }
  Check(!strict || (previous >= 28 && previous <= 31));
}

// Checks a whole file: months lines (twelve for a year) and one Ctrl-Z.
void CheckFile(const std::string& text, bool strict, bool year) {
  Check(!text.empty() && text.back() == calendar::kEndOfFile);
  Check(text.find(calendar::kEndOfFile) == text.size() - 1);
  const std::vector<std::string> lines =
      SplitLines(std::string_view(text).substr(0, text.size() - 1));
  std::vector<std::vector<std::string>> months;
  for (const std::string& line : lines) {
    if (line.starts_with("@MONTH = ")) months.emplace_back();
    Check(!months.empty());
    months.back().push_back(line);
  }
  Check(months.size() == (year ? 12u : 1u));
  for (const std::vector<std::string>& month : months) CheckMonthLines(month, strict);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  std::optional<calendar::CalendarDate> today;
  if (data[0] < 0xF0)
    today = calendar::CalendarDate{1 + data[0] % 12, 1 + data[1] % 28, 1900 + data[2]};
  const calendar::Words words = input_words::Split(data + 3, size - 3, 5);

  calendar::testing::MemoryFileSystem memory;
  FaultyFileSystem files(memory);
  if (data[1] >= 0xF0) {
    constexpr FaultyFileSystem::Step kSteps[] = {FaultyFileSystem::Step::kOpen,
                                                 FaultyFileSystem::Step::kEmpty,
                                                 FaultyFileSystem::Step::kWrite,
                                                 FaultyFileSystem::Step::kClose};
    files.failing = kSteps[data[1] & 3];
    files.write_fails_after = 16L * data[2];
  }
  calendar::testing::FakeSystem system(files, today);
  const int status = calendar::Run(words, system);
  const bool opened = !files.calls.empty();
  const calendar::Command command = calendar::ParseCommandLine(words);
  switch (command.action) {
    case calendar::Action::kShowHelp:
    case calendar::Action::kShowVersion:
      Check(status == 0 && !opened && system.err.empty());
      Check(system.out == (command.action == calendar::Action::kShowHelp
                               ? calendar::HelpText()
                               : calendar::VersionText()));
      return 0;
    case calendar::Action::kUsageError:
      Check(status == calendar::kUsageErrorStatus && !opened && system.out.empty());
      Check(system.err == "calendar: " + command.reason + "\n" + calendar::ShortUsage() +
                              "Try 'calendar --help' for more.\n");
      return 0;
    case calendar::Action::kMonth:
    case calendar::Action::kYear: break;
  }
  Check(system.err.empty());
  const std::string& said = system.out;
  if (status == calendar::kSuccessStatus) {
    Check(said.empty() && memory.files.size() == 1);
    const std::string& written = memory.files.begin()->second;
    // A write set to fail succeeds only while the file stays within its bytes.
    Check(files.failing == FaultyFileSystem::Step::kNone ||
          (files.failing == FaultyFileSystem::Step::kWrite &&
           written.size() <= static_cast<size_t>(files.write_fails_after)));
    CheckFile(written,
              command.reform == calendar::kReform1582,
              command.action == calendar::Action::kYear);
  } else {
    Check(status == calendar::kFailureStatus);
    Check(!said.empty() && said.find('\n') == said.size() - 1);
    if (files.failing == FaultyFileSystem::Step::kOpen && opened) {
      Check(said == std::string(calendar::kCannotOpenMessage) + "\n");
    }
    // Without a date nothing is opened for a month or year that is missing.
    if (!today && command.action == calendar::Action::kMonth && command.params.size() < 2)
      Check(!opened && said == std::string(calendar::kNoDateMessage) + "\n");
  }
  return 0;
}
