#include "texfill.h"

#include <charconv>
#include <limits>
#include <optional>

#include "answer.h"
#include "blocks.h"
#include "failure.h"

namespace texfill {

namespace {

struct Position {
  int row;
  int col;
};
constexpr Position kTitleAt{3, 22};
constexpr Position kNameAt{10, 10};
constexpr Position kLengthAt{12, 10};
constexpr Position kHeadlineAt{14, 10};
constexpr Position kSpacingAt{16, 10};
constexpr Position kAnotherAt{22, 10};
constexpr Position kTotalAt{25, 1};

constexpr std::string_view kLineEnd = "\r\n";

// The count stops short of wrapping round; no disk holds that much.
constexpr uint64_t kCountLimit = std::numeric_limits<uint64_t>::max() - 1000;

struct CycleAnswers {
  std::string file_name;
  float length_in_k = 0;
  bool headline = false;
  bool spacing = false;
};

// Asks a question until the answer is accepted (for a length: until it is a
// number), then returns it. "Redo from start" goes on the row below the
// prompt, and the prompt is asked again in its place. Returns nothing when
// the input ends.
std::optional<Answer> Ask(Console& console, Position at, std::string_view prompt, bool number) {
  bool redo_shown = false;
  for (;;) {
    console.MoveTo(at.row, at.col);
    console.ClearToEndOfLine();
    console.Write(prompt);
    std::optional<std::string> line = console.ReadLine();
    if (!line) return std::nullopt;
    Answer answer = ParseAnswer(*line);
    if (answer.accepted && (!number || ParseLength(answer))) {
      if (redo_shown) {
        console.MoveTo(at.row + 1, 1);
        console.ClearToEndOfLine();
      }
      return answer;
    }
    console.MoveTo(at.row + 1, at.col);
    console.ClearToEndOfLine();
    console.Write(kRedo);
    redo_shown = true;
  }
}

// Asks the four questions of a cycle in their order. Returns nothing when the
// input ends before all are answered.
std::optional<CycleAnswers> AskQuestions(Console& console) {
  CycleAnswers answers;
  std::optional<Answer> name = Ask(console, kNameAt, kNamePrompt, false);
  if (!name) return std::nullopt;
  answers.file_name = name->text;
  std::optional<Answer> length = Ask(console, kLengthAt, kLengthPrompt, true);
  if (!length) return std::nullopt;
  answers.length_in_k = *ParseLength(*length);
  std::optional<Answer> headline = Ask(console, kHeadlineAt, kHeadlinePrompt, false);
  if (!headline) return std::nullopt;
  answers.headline = IsYes(*headline);
  std::optional<Answer> spacing = Ask(console, kSpacingAt, kSpacingPrompt, false);
  if (!spacing) return std::nullopt;
  answers.spacing = IsYes(*spacing);
  return answers;
}

// Creates the file, writes the headline part and blocks until the target is
// reached, showing the total after each, and closes it. Returns 0, or the
// errno of the first failure (the file is then left as far as it got).
int WriteGreekedFile(Console& console, FileSystem& files, BlockChooser& chooser,
                     const CycleAnswers& answers) {
  const TextBlocks blocks = BuildBlocks();
  // Each block with the line end (and empty line) that follows it, so that
  // one write serves one block.
  std::string lines[kBlockCount];
  for (int i = 0; i < kBlockCount; ++i) {
    lines[i] = blocks[i] + std::string(kLineEnd);
    if (answers.spacing) lines[i] += kLineEnd;
  }

  std::unique_ptr<OutputFile> file;
  if (int error = files.Create(answers.file_name, &file); error != 0) return error;
  if (answers.headline) {
    std::string headline = std::string(kHeadline) + std::string(kLineEnd) + std::string(kLineEnd);
    if (int error = file->Write(headline); error != 0) return error;
  }

  const double target = TargetCount(answers.length_in_k);
  uint64_t count = 0;
  std::string total(kTotalLabel);
  // Whole counts are exact in a double up to 2^53; far beyond any disk.
  while (target > static_cast<double>(count) && count < kCountLimit) {
    int index = chooser.NextBlock() - 1;
    if (index < 0 || index >= kBlockCount) index = 0;
    if (int error = file->Write(lines[index]); error != 0) return error;
    count += blocks[index].size();
    total.resize(kTotalLabel.size());
    total += FormatCount(count);
    console.ShowProgress(kTotalAt.row, kTotalAt.col, total);
  }
  return file->Close();
}

}  // namespace

double TargetCount(float length_in_k) { return static_cast<double>(length_in_k) * 1000.0; }

std::string FormatCount(uint64_t count) {
  char digits[24];
  auto [end, ec] = std::to_chars(digits, digits + sizeof digits, count);
  (void)ec;  // 24 places hold any 64-bit count
  std::string text = " ";
  text.append(digits, end);
  text += ' ';
  return text;
}

RunResult RunTexfill(Console& console, FileSystem& files, BlockChooser& chooser) {
  for (;;) {
    console.ClearScreen();
    console.MoveTo(kTitleAt.row, kTitleAt.col);
    console.Write(kTitle);
    std::optional<CycleAnswers> answers = AskQuestions(console);
    if (!answers) break;
    if (int error = WriteGreekedFile(console, files, chooser, *answers); error != 0) {
      return RunResult{1, FailureText(error)};
    }
    std::optional<Answer> another = Ask(console, kAnotherAt, kAnotherPrompt, false);
    if (!another || !IsYes(*another)) break;
  }
  console.ClearScreen();
  return RunResult{};
}

}  // namespace texfill
