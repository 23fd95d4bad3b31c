#include "script_run.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "afm_reader.h"
#include "file_opening.h"
#include "outline_converter.h"
#include "output_file.h"
#include "output_name.h"
#include "shown_text.h"

namespace fontconv {
namespace {

constexpr int kConverted = 0;
constexpr int kFailed = 1;
constexpr int kOutOfMemoryStatus = 255;

// One line, whatever bytes the names hold.
void Report(std::FILE* errors, const std::string& name, const std::string& message) {
  std::fprintf(errors, "fontconv: %s: %s\n", ShownText(name).c_str(), ShownText(message).c_str());
}

std::string Reason(int error) { return std::strerror(error != 0 ? error : EIO); }

const char* ExtensionOf(OutputForm form) {
  switch (form) {
    case OutputForm::kPfm: return ".pfm";
    case OutputForm::kPfb: return ".pfb";
    case OutputForm::kHex: return ".pfa";
  }
  return "";
}

class ScriptRun {
 public:
  ScriptRun(const Command& command, std::FILE* standard_output, std::FILE* errors,
            NodeAllocator allocator)
      : command_(command), stdout_(standard_output), errors_(errors), allocator_(allocator) {}

  // Converts one input; returns its exit status.
  int Convert(const std::string& input_name) {
    std::FILE* input = OpenForRead(input_name);
    if (input == nullptr) {
      Report(errors_, input_name, "CANNOT OPEN " + input_name + " FOR READ: " + Reason(errno));
      return kFailed;
    }
    const int status = ConvertOpen(input_name, input);
    std::fclose(input);
    return status;
  }

 private:
  int ConvertOpen(const std::string& input_name, std::FILE* input) {
    const bool outline = command_.form != OutputForm::kPfm;
    const std::string output_name =
        command_.output.value_or(DeriveOutputName(input_name, ExtensionOf(command_.form), outline));
    const std::string shown = output_name == "-" ? "standard output" : output_name;
    OutputFile output;
    switch (output.Open(output_name, command_.force, input, stdout_)) {
      case OutputFile::Opened::kOpen: break;
      case OutputFile::Opened::kExists:
        Report(errors_, shown, "exists; --force replaces it");
        return kFailed;
      case OutputFile::Opened::kIsInput:
        Report(errors_, shown, "is the input itself");
        return kFailed;
      case OutputFile::Opened::kFailed:
        Report(
            errors_, shown, "CANNOT OPEN " + output_name + " FOR WRITE: " + Reason(output.Error()));
        return kFailed;
    }

    std::string reason;
    const Outcome outcome =
        outline ? ConvertFontOutline(input,
                                     output.Stream(),
                                     command_.form == OutputForm::kPfb ? OutlineMode::kBinary
                                                                       : OutlineMode::kAscii,
                                     output.Seekable(),
                                     &reason)
                : ConvertAfm(input, output.Stream(), allocator_, command_.code_page, &reason);
    // A failed write leaves its reason in errno until the next call.
    const int write_error = errno;
    switch (outcome) {
      case Outcome::kDone:
        if (output.Commit()) return kConverted;
        if (output.Error() == EEXIST) {
          Report(errors_, shown, "exists; --force replaces it");
        } else {
          Report(errors_, shown, "CANNOT WRITE OUTPUT FILE: " + Reason(output.Error()));
        }
        return kFailed;
      case Outcome::kRefused:
        Report(errors_,
               input_name,
               std::string(outline ? "INVALID FONT FORMAT" : "INVALID AFM FORMAT") +
                   (reason.empty() ? "" : ": " + reason));
        return kFailed;
      case Outcome::kWriteFailed:
        Report(errors_, shown, "CANNOT WRITE OUTPUT FILE: " + Reason(write_error));
        return kFailed;
      case Outcome::kNotRereadable:
        Report(
            errors_, input_name, "a PFB for a pipe or a device needs an input it can read twice");
        return kFailed;
      case Outcome::kOutOfMemory:
        Report(errors_, input_name, "Malloc error");
        return kOutOfMemoryStatus;
    }
    return kFailed;
  }

  const Command& command_;
  std::FILE* stdout_;
  std::FILE* errors_;
  NodeAllocator allocator_;
};

}  // namespace

int RunScript(const Command& command, std::FILE* standard_output, std::FILE* errors,
              NodeAllocator allocator) {
  ScriptRun run(command, standard_output, errors, allocator);
  int status = kConverted;
  for (const std::string& input : command.inputs) {
    const int one = run.Convert(input);
    if (one == kOutOfMemoryStatus) return one;
    if (one != kConverted) status = kFailed;
  }
  return status;
}

}  // namespace fontconv
