#include "texfill.h"

#include <charconv>
#include <optional>

#include "answer.h"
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

struct CycleAnswers {
  std::string file_name;
  TextLayout layout;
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
  answers.layout.length_in_k = *ParseLength(*length);
  std::optional<Answer> headline = Ask(console, kHeadlineAt, kHeadlinePrompt, false);
  if (!headline) return std::nullopt;
  answers.layout.headline = IsYes(*headline);
  std::optional<Answer> spacing = Ask(console, kSpacingAt, kSpacingPrompt, false);
  if (!spacing) return std::nullopt;
  answers.layout.spacing = IsYes(*spacing);
  return answers;
}

// Creates the file, writes it with the total shown after each block, and
// closes it. Returns 0, or the errno of the first failure (the file is then
// left as far as it got).
int WriteGreekedFile(Console& console, FileSystem& files, BlockChooser& chooser,
                     const CycleAnswers& answers) {
  OpenedFile opened = files.Create(answers.file_name, NoReader::kWait);
  if (opened.error != 0) return opened.error;
  std::string total(kTotalLabel);
  int error = WriteGreekedText(*opened.file, chooser, answers.layout, [&](uint64_t count) {
    total.resize(kTotalLabel.size());
    total += FormatCount(count);
    console.ShowProgress(kTotalAt.row, kTotalAt.col, total);
  });
  if (error == 0) error = opened.file->Close();
  // The last total shows however quickly it followed the one before.
  console.Flush();
  return error;
}

}  // namespace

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
      return RunResult{1, FailureText(error), error};
    }
    std::optional<Answer> another = Ask(console, kAnotherAt, kAnotherPrompt, false);
    if (!another || !IsYes(*another)) break;
  }
  console.ClearScreen();
  return RunResult{};
}

}  // namespace texfill
