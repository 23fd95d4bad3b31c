// TEXFILL's dialogue on answers from the input, with a console and files of
// the target's own. The first byte picks a failure of the file system and
// the second a seed; the rest are the typed lines. Checked: the questions
// come in their order, a refused answer is asked again and an accepted one
// never; no question is asked once the input has ended, and the run then
// ends with the screen cleared; every file holds the headline part when
// asked for, then whole blocks on lines of their own (an empty line after
// each with spacing) until the block characters reach the target, the last
// block taking them past it; the last total shown is that count; a failure
// ends the run at once with its message.
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "answer.h"
#include "blocks.h"
#include "failure.h"
#include "tests/fakes.h"
#include "texfill.h"

namespace {

void Check(bool promise) {
  if (!promise) std::abort();
}

// Files stop taking bytes here, so that any length ends soon ("Disk full").
constexpr size_t kCapacity = 20000;

struct Question {
  std::string_view prompt;
  std::string line;
};

// Gives the typed lines in turn and keeps the prompt each was typed at, the
// totals shown, and each file as it stood when the next question came.
class ScriptConsole : public texfill::Console {
 public:
  ScriptConsole(std::vector<std::string> lines, texfill::MemoryFiles& files)
      : lines_(std::move(lines)), files_(files) {}

  void ClearScreen() override {
    ++clears;
    prompt_ = {};
  }
  void MoveTo(int, int) override {}
  void ClearToEndOfLine() override {}
  void Write(std::string_view text) override {
    for (std::string_view prompt : kPrompts) {
      if (text == prompt) prompt_ = prompt;
    }
  }
  void ShowProgress(int, int, std::string_view text) override { last_total = text; }
  std::optional<std::string> ReadLine() override {
    Check(!ended_);  // nothing is asked once the input has ended
    Check(!prompt_.empty());
    if (prompt_ == texfill::kAnotherPrompt && !files_.created.empty() &&
        written.size() < files_.created.size()) {
      written.push_back(files_.contents[files_.created.back()]);
      totals.push_back(last_total);
    }
    last_total.clear();
    if (next_ == lines_.size()) {
      ended_ = true;
      return std::nullopt;
    }
    asked.push_back({prompt_, lines_[next_]});
    return lines_[next_++];
  }
  void Flush() override {}
  void Finish() override {}

  static constexpr std::string_view kPrompts[] = {texfill::kNamePrompt,
                                                  texfill::kLengthPrompt,
                                                  texfill::kHeadlinePrompt,
                                                  texfill::kSpacingPrompt,
                                                  texfill::kAnotherPrompt};
  std::vector<Question> asked;
  std::vector<std::string> written;  // the files, in the order made
  std::vector<std::string> totals;   // the last total of each
  std::string last_total;
  int clears = 0;

 private:
  std::vector<std::string> lines_;
  size_t next_ = 0;
  bool ended_ = false;
  std::string_view prompt_;
  texfill::MemoryFiles& files_;
};

// Checks one file against the rules for its answers; `total` is the last
// total shown, empty when none was.
void CheckFile(const std::string& file, float length, bool headline, bool spacing,
               const std::string& total) {
  static const texfill::TextBlocks blocks = texfill::BuildBlocks();
  std::string_view rest = file;
  const std::string_view headline_part = "HEADLINE GOES HERE\r\n\r\n";
  if (headline) {
    Check(rest.starts_with(headline_part));
    rest.remove_prefix(headline_part.size());
  }
  const double target = texfill::TargetCount(length);
  uint64_t count = 0;
  size_t last = 0;
  while (!rest.empty()) {
    Check(target > static_cast<double>(count));  // no block after the target was reached
    const size_t end = rest.find("\r\n");
    Check(end != std::string_view::npos);
    const std::string_view line = rest.substr(0, end);
    bool known = false;
    for (const std::string& block : blocks) known = known || line == block;
    Check(known);
    rest.remove_prefix(end + 2);
    if (spacing) {
      Check(rest.starts_with("\r\n"));
      rest.remove_prefix(2);
    }
    count += line.size();
    last = line.size();
  }
  Check(target <= static_cast<double>(count));
  Check(count == 0 || target > static_cast<double>(count - last));
  Check(total ==
        (count == 0 ? "" : std::string(texfill::kTotalLabel) + texfill::FormatCount(count)));
}

// Walks the questions as the dialogue must ask them and checks each file.
void CheckDialogue(const ScriptConsole& console, const texfill::MemoryFiles& files,
                   const texfill::RunResult& result) {
  static constexpr int kQuestions = 5;
  int expected = 0;  // the index of the question due
  size_t file = 0;
  size_t cycles = 0;  // those with all four answers
  float length = 0;
  bool headline = false;
  bool spacing = false;
  for (const Question& question : console.asked) {
    Check(question.prompt == ScriptConsole::kPrompts[expected]);
    const texfill::Answer answer = texfill::ParseAnswer(question.line);
    const std::optional<float> number = texfill::ParseLength(answer);
    if (!answer.accepted || (expected == 1 && !number)) continue;  // asked again
    if (expected == 1) length = *number;
    if (expected == 2) headline = texfill::IsYes(answer);
    if (expected == 3) spacing = texfill::IsYes(answer);
    if (expected == 3) ++cycles;
    if (expected == 3 && file < console.written.size()) {
      CheckFile(console.written[file], length, headline, spacing, console.totals[file]);
      ++file;
    }
    expected = (expected + 1) % kQuestions;
    if (expected == 0 && !texfill::IsYes(answer)) {
      Check(&question == &console.asked.back());  // no answered another file ends the run
    }
  }
  Check(file == console.written.size());
  Check(files.created.size() == (files.create_error != 0 ? 0 : cycles));
  if (result.exit_code == 0) {
    Check(result.message.empty() && console.clears >= 1);
  } else {
    Check(result.exit_code == 1 && !result.message.empty());
    Check(expected == 4);  // the failure came with the file, after the four answers
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  texfill::MemoryFiles files;
  files.write_error = ENOSPC;
  files.fail_after = kCapacity;
  switch (data[0] % 4) {
    case 1: files.create_error = EACCES; break;
    case 2:
      files.write_error = EIO;
      files.fail_after = data[0] * 40u;
      break;
    case 3: files.close_error = ENOSPC; break;
    default: break;
  }
  std::vector<std::string> lines(1);
  for (size_t i = 2; i < size; ++i) {
    if (data[i] == '\n') {
      lines.emplace_back();
    } else {
      lines.back() += static_cast<char>(data[i]);
    }
  }
  if (lines.back().empty()) lines.pop_back();

  ScriptConsole console(std::move(lines), files);
  texfill::RandomBlockChooser chooser(data[1]);
  const texfill::RunResult result = texfill::RunTexfill(console, files, chooser);
  CheckDialogue(console, files, result);
  if (result.exit_code == 1) {
    const int error = files.create_error       ? files.create_error
                      : files.close_error != 0 ? files.close_error
                                               : files.write_error;
    Check(result.message == texfill::FailureText(error) ||
          result.message == texfill::FailureText(ENOSPC));
  }
  return 0;
}
