#include "dialogue.h"

#include <memory>
#include <new>
#include <string>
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

// The two files of one conversion.
struct FilePair {
  OpenedStream input;
  std::unique_ptr<FileStream> output;
};

class Dialogue {
 public:
  explicit Dialogue(System& system)
      : in_(system.Input().Get()),
        out_(system.Output().Get()),
        err_(system.Errors().Get()),
        files_(system.Files()),
        allocator_(system.Memory()) {}

  int Run();

 private:
  // Writes `prompt` and reads one line into `answer_`. Returns false at the
  // end of the input, when there is no line left to answer with.
  bool Ask(const char* prompt);
  // Asks for an output name, and whether to replace a file of that name,
  // until one opens for writing.
  // Returns null at the end of the input.
  std::unique_ptr<FileStream> AskOutput(const FileFacts& input);
  // Asks for an input name until one opens for reading, then for its output.
  // Returns false at the end of the input; after an empty answer it prints
  // `skipped` and returns true with both files null.
  bool AskFiles(const char* prompt, const char* skipped, FilePair& files);
  // Closes both files. A read that failed is reported; so is a write
  // failure that only the close reveals, when the conversion had succeeded.
  void CloseFiles(FilePair& files, Outcome outcome);
  void Message(const char* before, std::string_view name, const char* after);
  int EndOfAnswers();
  bool MetricPart(bool& out_of_memory);
  int OutlinePart();

  std::FILE* in_;
  std::FILE* out_;
  std::FILE* err_;
  FileSystem& files_;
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

std::unique_ptr<FileStream> Dialogue::AskOutput(const FileFacts& input) {
  for (;;) {
    if (!Ask("Enter output filename:       ")) return nullptr;
    const Answer name = answer_;
    const std::string text(name.Text());
    if (!name.too_long && NamesExistingFile(files_, text)) {
      Message("", name.Text(), " exists, overwrite? y/n:   ");
      if (!Ask("")) return nullptr;
      if (answer_.First() != 'y' && answer_.First() != 'Y') continue;
    }
    if (!name.too_long) {
      OpenedStream output = OpenForWrite(files_, text, input);
      if (output.stream != nullptr) return std::move(output.stream);
    }
    Message("CANNOT OPEN ", name.Text(), " FOR WRITE!\n");
  }
}

bool Dialogue::AskFiles(const char* prompt, const char* skipped, FilePair& files) {
  files = {};
  for (;;) {
    if (!Ask(prompt)) return false;
    if (answer_.Empty()) {
      std::fputs(skipped, out_);
      return true;
    }
    if (!answer_.too_long) files.input = OpenForRead(files_, std::string(answer_.Text()));
    if (files.input.stream != nullptr) break;
    Message("CANNOT OPEN ", answer_.Text(), " FOR READ!\n");
  }
  files.output = AskOutput(files.input.facts);
  if (files.output != nullptr) return true;
  files = {};
  return false;
}

void Dialogue::CloseFiles(FilePair& files, Outcome outcome) {
  if (files.input.stream->Close() != 0) std::fputs("ERROR - CANNOT READ INPUT FILE\n", err_);
  const bool closed = files.output->Close() == 0;
  if (!closed && outcome == Outcome::kDone) std::fputs("ERROR - CANNOT WRITE OUTPUT FILE\n", err_);
  files = {};
}

// Returns false when the answers ended; `out_of_memory` tells of a failed
// allocation while the AFM file was read.
bool Dialogue::MetricPart(bool& out_of_memory) {
  FilePair files;
  if (!AskFiles("Enter AFM metric filename:   ", "NOT CONVERTING AFM METRIC FILE\n", files)) {
    return false;
  }
  if (files.input.stream == nullptr) return true;
  const Outcome outcome = ReadAfm(files.input.stream->Get(), files.output->Get(), err_, allocator_);
  CloseFiles(files, outcome);
  out_of_memory = outcome == Outcome::kOutOfMemory;
  return true;
}

int Dialogue::OutlinePart() {
  FilePair files;
  if (!AskFiles("Enter font outline filename: ", "NOT CONVERTING FONT OUTLINE FILE\n", files)) {
    return EndOfAnswers();
  }
  if (files.input.stream == nullptr) return 0;
  char first = '\0';
  for (;;) {
    if (!Ask("Enter B for binary, or A for ascii conversion: ")) return EndOfAnswers();
    first = answer_.First();
    if (first == 'b' || first == 'B' || first == 'a' || first == 'A') break;
  }
  const bool binary = first == 'b' || first == 'B';
  const Outcome outcome = ConvertOutline(files.input.stream->Get(),
                                         files.output->Get(),
                                         binary ? OutlineMode::kBinary : OutlineMode::kAscii,
                                         err_);
  CloseFiles(files, outcome);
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

int RunDialogue(System& system) {
  // The answer buffer is large for a stack; it lives on the heap for the run.
  auto* dialogue = new (std::nothrow) Dialogue(system);
  if (dialogue == nullptr) {
    std::fputs("Malloc error\n", system.Errors().Get());
    return 255;
  }
  const int code = dialogue->Run();
  delete dialogue;
  return code;
}

}  // namespace fontconv
