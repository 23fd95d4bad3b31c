// calendar's command line: up to five words, a date for today (or none) and
// a failing step of the output file, from the input. A lone --help or
// --version gives its text and touches no file; any other run either fails
// with one message line (a failed step always so) or writes a well-formed
// month: the two heading lines, then weeks of seven cells whose days count
// 1, 2, 3 ... (with October 1582's one jump from 4 to 15) to a month's end,
// CR LF line ends and one Ctrl-Z at the very end.
//   byte 0   from F0 hex up: a clock without a date; else today's month
//   byte 1   from F0 hex up: the step that fails, by its low two bits (open,
//            empty, write, close); else today's day
//   byte 2   today's year after 1900; the rest: words split at zero bytes
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "calendar_program.h"
#include "calendar_run.h"
#include "clock.h"
#include "input_words.h"
#include "output_file.h"

namespace {

// An output file in memory whose step failing_step (0 open, 1 empty,
// 2 write, 3 close) fails, or none when it is -1.
class MemoryOutputFile : public calendar::OutputFile {
 public:
  explicit MemoryOutputFile(int failing_step) : failing_step_(failing_step) {}
  int Open(const std::string&) override {
    opened = true;
    return Result(0);
  }
  int Empty() override {
    text.clear();
    return Result(1);
  }
  int Write(std::string_view bytes) override {
    if (failing_step_ != 2) text += bytes;
    return Result(2);
  }
  int Close() override { return Result(3); }
  bool opened = false;
  std::string text;

 private:
  int Result(int step) const { return step == failing_step_ ? EIO : 0; }
  int failing_step_;
};

class FixedClock : public calendar::Clock {
 public:
  explicit FixedClock(std::optional<calendar::CalendarDate> today) : today_(today) {}
  std::optional<calendar::CalendarDate> Today() const override { return today_; }

 private:
  std::optional<calendar::CalendarDate> today_;
};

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

void CheckMonth(const std::string& text) {
  Check(!text.empty() && text.back() == '\x1a');
  Check(text.find('\x1a') == text.size() - 1);
  const std::vector<std::string> lines =
      SplitLines(std::string_view(text).substr(0, text.size() - 1));
  Check(lines.size() >= 5 && lines.size() <= 8);  // October 1582 fits in three weeks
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
        Check(previous == 0);  // blank cells only before day 1
        continue;
      }
      const int value = std::atoi(day.c_str());
      Check(day == std::to_string(value));
      if (value != previous + 1) {
        Check(!jumped && previous == 4 && value == 15);
        jumped = true;
      }
      previous = value;
    }
    Check(count >= 1 && count <= 7);
    Check(count == 7 || i + 1 == lines.size());
  }
  Check(previous >= 28 && previous <= 31);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  std::optional<calendar::CalendarDate> today;
  if (data[0] < 0xF0)
    today = calendar::CalendarDate{1 + data[0] % 12, 1 + data[1] % 28, 1900 + data[2]};
  const std::vector<std::string> words = input_words::Split(data + 3, size - 3, 5);

  const int failing_step = data[1] >= 0xF0 ? data[1] & 3 : -1;
  MemoryOutputFile output(failing_step);
  std::ostringstream out;
  const int status = calendar::RunCalendarProgram(words, FixedClock(today), output, out);
  const std::string said = out.str();
  if (words.size() == 1 && (words[0] == "--help" || words[0] == "--version")) {
    Check(status == 0 && !output.opened);
    Check(said == (words[0] == "--help" ? std::string(calendar::kUsageText)
                                        : std::string("calendar ") + CALENDAR_VERSION + "\n"));
  } else if (status == calendar::kSuccessStatus) {
    Check(said.empty() && (failing_step < 0 || !output.opened));
    CheckMonth(output.text);
  } else {
    Check(status == calendar::kFailureStatus);
    Check(!said.empty() && said.find('\n') == said.size() - 1);
    if (failing_step == 0 && output.opened) {
      Check(said == std::string(calendar::kCannotOpenMessage) + "\n");
    }
    // Without a date nothing is opened for a month or year that is missing.
    if (!today && words.size() < 2)
      Check(!output.opened && said == std::string(calendar::kNoDateMessage) + "\n");
  }
  return 0;
}
