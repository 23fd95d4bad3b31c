/*
 * Opens the output, writes the text and closes it; the first errno skips the later steps and
 * becomes the message.
 */
#include "script_run.h"

#include "failure.h"

namespace texfill {

RunResult RunScript(const ScriptOptions& options, FileSystem& files, uint64_t fresh_seed) {
  RandomBlockChooser chooser(options.seed.value_or(fresh_seed));
  const bool to_standard_output = options.output == "-";
  std::unique_ptr<OutputFile> file;
  int error = to_standard_output ? files.OpenStandardOutput(&file)
                                 : files.Create(options.output, NoReader::kFail, &file);
  if (error == 0) {
    error = WriteGreekedText(*file, chooser, options.layout, [](uint64_t) {});
    // A failed write may show only here, so the file counts as written once Close returns 0 too.
    if (error == 0) error = file->Close();
  }
  if (error == 0) return RunResult{};
  const std::string name = to_standard_output ? "standard output" : options.output;
  return RunResult{1, "texfill: " + name + ": " + FailureText(error)};
}

}  // namespace texfill
