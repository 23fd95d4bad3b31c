#include "dialogue.h"

#include <new>
#include <string_view>

#include "afm_reader.h"
#include "file_opening.h"
#include "notices.h"
#include "outline_converter.h"

namespace fontconv {
namespace {

// Names are kept whole up to the longest path the system can open; a
// longer answer is marked so that it is never opened in a cut form.
constexpr std::size_t kAnswerCapacity = 4096;

struct Answer {
  char text[kAnswerCapacity];
  std::size_t length = 0;
  bool too_long = false;

  std::string_view Text() const { return {text, length}; }
  bool Empty() const { return length == 0 && !too_long; }
  char First() const { return length > 0 ? text[0] : '\0'; }
};

class Dialogue {
 public:
  Dialogue(const DialogueStreams& streams, NodeAllocator allocator)
      : in_(streams.answers), out_(streams.prompts), err_(streams.errors), allocator_(allocator) {}

  int Run();

 private:
  // Writes `prompt` and reads one line into `answer_`. Returns false at the
  // end of the input, when there is no line left to answer with.
  bool Ask(const char* prompt);
  // Asks for an output name, and whether to replace a file of that name,
  // until one opens for writing.
  // Returns null at the end of the input.
  std::FILE* AskOutput(std::FILE* input);
  // Asks for an input name until one opens for reading, then for its output.
  // Returns false at the end of the input; after an empty answer it prints
  // `skipped` and returns true with both files null.
  bool AskFiles(const char* prompt, const char* skipped, std::FILE*& input, std::FILE*& output);
  // Closes both files; a write failure that only the close reveals is
  // reported when the conversion itself had succeeded.
  void CloseFiles(std::FILE* input, std::FILE* output, Outcome outcome);
  void Message(const char* before, std::string_view name, const char* after);
  int EndOfAnswers();
  bool MetricPart(bool& out_of_memory);
  int OutlinePart();

  std::FILE* in_;
  std::FILE* out_;
  std::FILE* err_;
  NodeAllocator allocator_;
  Answer answer_;
};

bool Dialogue::Ask(const char* prompt) {
  std::fputs(prompt, out_);
  std::fflush(out_);
  answer_.length = 0;
  answer_.too_long = false;
  int c = std::getc(in_);
  if (c == EOF) return false;
  for (; c != EOF && c != '\n'; c = std::getc(in_)) {
    if (answer_.length < kAnswerCapacity) {
      answer_.text[answer_.length++] = static_cast<char>(c);
    } else {
      answer_.too_long = true;
    }
  }
  // A line typed into a DOS console never carried its CR into the answer.
  if (!answer_.too_long && answer_.length > 0 && answer_.text[answer_.length - 1] == '\r') {
    --answer_.length;
  }
  return true;
}

void Dialogue::Message(const char* before, std::string_view name, const char* after) {
  std::fputs(before, out_);
  std::fwrite(name.data(), 1, name.size(), out_);
  std::fputs(after, out_);
}

int Dialogue::EndOfAnswers() {
  // The prompt is left open on its line; end it so the shell starts afresh.
  std::fputs("\n", out_);
  std::fflush(out_);
  return 0;
}

std::FILE* Dialogue::AskOutput(std::FILE* input) {
  for (;;) {
    if (!Ask("Enter output filename:       ")) return nullptr;
    const Answer name = answer_;
    if (!name.too_long && NamesExistingFile(name.Text())) {
      Message("", name.Text(), " exists, overwrite? y/n:   ");
      if (!Ask("")) return nullptr;
      if (answer_.First() != 'y' && answer_.First() != 'Y') continue;
    }
    std::FILE* output = name.too_long ? nullptr : OpenForWrite(name.Text(), input);
    if (output != nullptr) return output;
    Message("CANNOT OPEN ", name.Text(), " FOR WRITE!\n");
  }
}

bool Dialogue::AskFiles(const char* prompt, const char* skipped, std::FILE*& input,
                        std::FILE*& output) {
  input = output = nullptr;
  for (;;) {
    if (!Ask(prompt)) return false;
    if (answer_.Empty()) {
      std::fputs(skipped, out_);
      return true;
    }
    input = answer_.too_long ? nullptr : OpenForRead(answer_.Text());
    if (input != nullptr) break;
    Message("CANNOT OPEN ", answer_.Text(), " FOR READ!\n");
  }
  output = AskOutput(input);
  if (output != nullptr) return true;
  std::fclose(input);
  input = nullptr;
  return false;
}

void Dialogue::CloseFiles(std::FILE* input, std::FILE* output, Outcome outcome) {
  std::fclose(input);
  const bool closed = std::fclose(output) == 0;
  if (!closed && outcome == Outcome::kDone) std::fputs("ERROR - CANNOT WRITE OUTPUT FILE\n", err_);
}

// Returns false when the answers ended; `out_of_memory` tells of a failed
// allocation while the AFM file was read.
bool Dialogue::MetricPart(bool& out_of_memory) {
  std::FILE* afm = nullptr;
  std::FILE* pfm = nullptr;
  if (!AskFiles("Enter AFM metric filename:   ", "NOT CONVERTING AFM METRIC FILE\n", afm, pfm))
    return false;
  if (afm == nullptr) return true;
  const Outcome outcome = ReadAfm(afm, pfm, err_, allocator_);
  CloseFiles(afm, pfm, outcome);
  out_of_memory = outcome == Outcome::kOutOfMemory;
  return true;
}

int Dialogue::OutlinePart() {
  std::FILE* fork = nullptr;
  std::FILE* font = nullptr;
  if (!AskFiles(
          "Enter font outline filename: ", "NOT CONVERTING FONT OUTLINE FILE\n", fork, font)) {
    return EndOfAnswers();
  }
  if (fork == nullptr) return 0;
  char first = '\0';
  for (;;) {
    if (!Ask("Enter B for binary, or A for ascii conversion: ")) {
      std::fclose(fork);
      std::fclose(font);
      return EndOfAnswers();
    }
    first = answer_.First();
    if (first == 'b' || first == 'B' || first == 'a' || first == 'A') break;
  }
  const bool binary = first == 'b' || first == 'B';
  const Outcome outcome =
      ConvertOutline(fork, font, binary ? OutlineMode::kBinary : OutlineMode::kAscii, err_);
  CloseFiles(fork, font, outcome);
  if (outcome == Outcome::kOutOfMemory) {
    std::fputs("Malloc error\n", err_);
    return 255;
  }
  return 0;
}

int Dialogue::Run() {
  auto notice = StartupNotice();
  std::fwrite(notice.data(), 1, notice.size(), out_);
  bool out_of_memory = false;
  const bool answered = MetricPart(out_of_memory);
  if (out_of_memory) {
    std::fflush(out_);
    std::fputs("Malloc error\n", err_);
    return 255;
  }
  if (!answered) return EndOfAnswers();
  const int code = OutlinePart();
  std::fflush(out_);
  return code;
}

}  // namespace

int RunDialogue(const DialogueStreams& streams, NodeAllocator allocator) {
  // The answer buffer is large for a stack; it lives on the heap for the run.
  auto* dialogue = new (std::nothrow) Dialogue(streams, allocator);
  if (dialogue == nullptr) {
    std::fputs("Malloc error\n", streams.errors);
    return 255;
  }
  const int code = dialogue->Run();
  delete dialogue;
  return code;
}

}  // namespace fontconv
