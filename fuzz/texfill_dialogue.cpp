// TEXFILL's dialogue on answers from the input, on texfill's screen console
// and files in memory. The first byte picks a failure of the file system and
// the second a seed; the rest are the typed lines. Checked: the questions
// come in their order, a refused answer is asked again and an accepted one
// never; no question is asked once the input has ended, and the run then
// ends with the screen cleared; every file holds the headline part when
// asked for, then whole blocks on lines of their own (an empty line after
// each with spacing) until the block characters reach the target, the last
// block taking them past it; the last total shown is that count; a failure
// ends the run at once with its message.
#include <algorithm>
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
#include "fakes.h"
#include "texfill.h"

namespace {

void Check(bool promise) {
  if (!promise) std::abort();
}

// Files stop taking bytes here, so that any length ends soon ("Disk full").
constexpr size_t kCapacity = 20000;

constexpr std::string_view kPrompts[] = {texfill::kNamePrompt,
                                         texfill::kLengthPrompt,
                                         texfill::kHeadlinePrompt,
                                         texfill::kSpacingPrompt,
                                         texfill::kAnotherPrompt};

// Each file as it stood when the another-file question came, and the last
// total shown while it was written (empty when none was).
struct Written {
  std::vector<std::string> files;
  std::vector<std::string> totals;
  size_t totals_seen = 0;  // the console's totals up to the last question

  // Called at every question the console is asked.
  void AtQuestion(const texfill::ScreenConsole& console, texfill::MemoryFiles& memory) {
    const bool total_shown = console.progress.size() > totals_seen;
    totals_seen = console.progress.size();
    if (console.prompts.back() != texfill::kAnotherPrompt || memory.created.empty() ||
        files.size() >= memory.created.size()) {
      return;
    }
    files.push_back(memory.contents[memory.created.back()]);
    totals.push_back(total_shown ? console.progress.back() : std::string());
  }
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
void CheckDialogue(const texfill::ScreenConsole& console, const std::vector<std::string>& lines,
                   const Written& written, const texfill::MemoryFiles& files,
                   const texfill::RunResult& result) {
  static constexpr int kQuestions = 5;
  Check(console.reads_after_end == 0);  // nothing is asked once the input has ended
  const size_t answered = std::min(lines.size(), console.prompts.size());
  int expected = 0;  // the index of the question due
  size_t file = 0;
  size_t cycles = 0;  // those with all four answers
  float length = 0;
  bool headline = false;
  bool spacing = false;
  for (size_t i = 0; i < answered; ++i) {
    Check(console.prompts[i] == kPrompts[expected]);
    const texfill::Answer answer = texfill::ParseAnswer(lines[i]);
    const std::optional<float> number = texfill::ParseLength(answer);
    if (!answer.accepted || (expected == 1 && !number)) continue;  // asked again
    if (expected == 1) length = *number;
    if (expected == 2) headline = texfill::IsYes(answer);
    if (expected == 3) spacing = texfill::IsYes(answer);
    if (expected == 3) ++cycles;
    if (expected == 3 && file < written.files.size()) {
      CheckFile(written.files[file], length, headline, spacing, written.totals[file]);
      ++file;
    }
    expected = (expected + 1) % kQuestions;
    if (expected == 0 && !texfill::IsYes(answer)) {
      Check(i + 1 == console.prompts.size());  // no answered another file ends the run
    }
  }
  Check(file == written.files.size());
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

  texfill::ScreenConsole console(lines);
  Written written;
  console.before_read = [&] { written.AtQuestion(console, files); };
  texfill::RandomBlockChooser chooser(data[1]);
  const texfill::RunResult result = texfill::RunTexfill(console, files, chooser);
  CheckDialogue(console, lines, written, files, result);
  if (result.exit_code == 1) {
    const int error = files.create_error       ? files.create_error
                      : files.close_error != 0 ? files.close_error
                                               : files.write_error;
    Check(result.message == texfill::FailureText(error) ||
          result.message == texfill::FailureText(ENOSPC));
  }
  return 0;
}
