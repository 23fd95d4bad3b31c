/*
 * Converts the inputs of a command one after another and folds their results into a single exit
 * status. RunScript makes one ScriptRun for the whole list; for each input, Convert opens it and
 * ConvertOpen opens the output, runs the converter and commits the result. The commit comes last
 * and only after a conversion that is done and read without error. A failed input is reported and
 * the next one tried, while running out of memory ends the run.
 */
#include "script_run.h"

#include <cerrno>
#include <cstdio>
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
// Kept apart from kFailed because RunScript stops at this status instead of going on.
constexpr int kOutOfMemoryStatus = 255;

// One line, whatever bytes the names hold.
void Report(std::FILE* errors, const std::string& name, const std::string& message) {
  std::fprintf(errors, "fontconv: %s: %s\n", ShownText(name).c_str(), ShownText(message).c_str());
}

// A failure whose reason went missing is still told as one.
std::string Reason(int error) { return std::strerror(error != 0 ? error : EIO); }

// The reason an open failed; for a named pipe, what the system's words for
// it would hide.
std::string OpenReason(int error, const FileFacts& facts, const char* no_peer) {
  // A device can fail with ENXIO too, so the facts must also say pipe before `no_peer` replaces
  // the system's words.
  return error == ENXIO && facts.IsPipe() ? no_peer : Reason(error);
}

const char* ExtensionOf(OutputForm form) {
  switch (form) {
    case OutputForm::kPfm: return ".pfm";
    case OutputForm::kPfb: return ".pfb";
    case OutputForm::kHex: return ".pfa";
  }
  return "";
}

// Holds references to the command and the system's services, so both must outlive it; one object
// serves every input in turn.
class ScriptRun {
 public:
  ScriptRun(const Command& command, System& system)
      : command_(command),
        files_(system.Files()),
        stdout_(system.Output()),
        errors_(system.Errors().Get()),
        allocator_(system.Memory()) {}

  // Converts one input; returns its exit status.
  int Convert(const std::string& input_name) {
    OpenedStream input = OpenForRead(files_, input_name);
    if (input.stream == nullptr) {
      Report(errors_,
             input_name,
             "CANNOT OPEN " + input_name + " FOR READ: " +
                 OpenReason(input.error, input.facts, "nothing writes to the pipe"));
      return kFailed;
    }
    return ConvertOpen(input_name, input);
  }

 private:
  int ConvertOpen(const std::string& input_name, const OpenedStream& input) {
    // Every form but PFM is an outline. This one flag picks the converter, takes part in deriving
    // the name and chooses the wording of a refusal.
    const bool outline = command_.form != OutputForm::kPfm;
    // A name given in the command wins; the derived one is worked out either way, being an
    // argument of value_or.
    const std::string output_name =
        command_.output.value_or(DeriveOutputName(input_name, ExtensionOf(command_.form), outline));
    // For messages only; the open below still gets "-" itself.
    const std::string shown = output_name == "-" ? "standard output" : output_name;
    // Made only once the input is open, so an input that cannot be opened leaves the output
    // untouched.
    OutputFile output(files_, stdout_);
    switch (output.Open(output_name, command_.force, input.facts)) {
      case OutputFile::Opened::kOpen: break;
      case OutputFile::Opened::kExists:
        Report(errors_, shown, "exists; --force replaces it");
        return kFailed;
      case OutputFile::Opened::kIsInput:
        Report(errors_, shown, "is the input itself");
        return kFailed;
      case OutputFile::Opened::kFailed:
        Report(errors_,
               shown,
               "CANNOT OPEN " + output_name + " FOR WRITE: " +
                   OpenReason(output.Error(), output.Target(), "nothing reads the pipe"));
        return kFailed;
    }

    std::FILE* in = input.stream->Get();
    std::string reason;
    const Outcome outcome =
        outline ? ConvertFontOutline(in,
                                     output.Stream(),
                                     command_.form == OutputForm::kPfb ? OutlineMode::kBinary
                                                                       : OutlineMode::kAscii,
                                     output.Seekable(),
                                     &reason)
                : ConvertAfm(in, output.Stream(), allocator_, command_.code_page, &reason);
    // What could not be read is no font of any kind, and no output.
    if (input.stream->Error() != 0 && outcome != Outcome::kOutOfMemory) {
      // Told ahead of the converter's own outcome, since a read error could pass for a malformed
      // font or even a finished one. Returning here also skips the commit.
      Report(errors_, input_name, "CANNOT READ INPUT FILE: " + Reason(input.stream->Error()));
      return kFailed;
    }
    switch (outcome) {
      case Outcome::kDone:
        if (output.Commit()) return kConverted;
        // The name can be taken between the open and the commit, so this gets the same words as
        // kExists above.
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
        Report(errors_, shown, "CANNOT WRITE OUTPUT FILE: " + Reason(output.WriteError()));
        return kFailed;
      case Outcome::kNotRereadable:
        Report(
            errors_, input_name, "a PFB for a pipe or a device needs an input it can read twice");
        return kFailed;
      case Outcome::kOutOfMemory:
        Report(errors_, input_name, "Malloc error");
        return kOutOfMemoryStatus;
    }
    // Reached only by an outcome outside the cases above, which counts as a failure.
    return kFailed;
  }

  const Command& command_;
  FileSystem& files_;
  FileStream& stdout_;
  std::FILE* errors_;
  NodeAllocator allocator_;
};

}  // namespace

int RunScript(const Command& command, System& system) {
  // Found before any input is opened: an input on descriptor 1 is no output.
  if (command.output == "-" && system.Output().Descriptor() < 0) {
    std::fputs("fontconv: standard output is closed\n", system.Errors().Get());
    return kFailed;
  }
  ScriptRun run(command, system);
  // Also the result when the command has no inputs.
  int status = kConverted;
  for (const std::string& input : command.inputs) {
    const int one = run.Convert(input);
    // Later inputs are not tried, and 255 takes the place of any earlier 1.
    if (one == kOutOfMemoryStatus) return one;
    // A failure sticks: inputs giving 0, 1 and 0 end in status 1.
    if (one != kConverted) status = kFailed;
  }
  return status;
}

}  // namespace fontconv
