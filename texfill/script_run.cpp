/*
 * Takes one set of options from opening the output through writing to closing it. The first step
 * that fails supplies the errno, which becomes the message and exit code 1.
 */
#include "script_run.h"

#include "failure.h"
#include "shown_text.h"

namespace texfill {

RunResult RunScript(const ScriptOptions& options, FileSystem& files, uint64_t fresh_seed) {
  RandomBlockChooser chooser(options.seed.value_or(fresh_seed));
  const bool to_standard_output = ToStandardOutput(options);
  OpenedFile opened = to_standard_output ? files.OpenStandardOutput()
                                         : files.Create(options.output, NoReader::kFail);
  int error = opened.error;
  if (error == 0) {
    error = WriteGreekedText(*opened.file, chooser, options.layout, [](uint64_t) {});
    // Closing can be the first call to report a failure, so its result counts too.
    if (error == 0) error = opened.file->Close();
  }
  if (error == 0) return RunResult{};
  const std::string name = to_standard_output ? "standard output" : ShownText(options.output);
  return RunResult{1, "texfill: " + name + ": " + FailureText(error), error};
}

}  // namespace texfill
