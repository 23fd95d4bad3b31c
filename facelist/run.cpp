#include "run.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>

#include "file_table_source.h"
#include "help_text.h"
#include "messages.h"
#include "paragraph_sink.h"
#include "table_name.h"
#include "table_reader.h"
#include "typeface_walk.h"

namespace facelist {

namespace {

// Writes the text of --help or --version; 0, or 1 after telling on standard
// error why standard output could not take it.
int ShowText(System& system, const std::string& text) {
  int error = system.WriteOutput(text);
  if (error == 0) return 0;
  system.WriteError("facelist: standard output: " + std::string(std::strerror(error)) + "\n");
  return 1;
}

// True when a directory named on the way to `path` is missing (or is none),
// which DOS reported as a path not found rather than a file not found.
bool DirectoryMissing(FileSystem& files, const std::string& path) {
  std::string::size_type slash = path.rfind('/');
  if (slash == std::string::npos) return false;
  return files.Status(slash == 0 ? "/" : path.substr(0, slash)).kind != FileKind::kDirectory;
}

// The message for a table that could not be opened with errno `error`.
std::string_view OpenMessage(FileSystem& files, int error, const std::string& path) {
  switch (error) {
    case ENOENT: return DirectoryMissing(files, path) ? kNoPathMessage : kNotFoundMessage;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return kNoPathMessage;
    default: return kOtherOpenMessage;
  }
}

// Opens the table named by `name`; a completed name that is missing is
// looked for with the extension in any letter case. Returns "" or the
// message that tells why it cannot be opened.
std::string_view OpenTable(FileSystem& files, const TableName& name, FileTableSource& source) {
  int error = source.Open(name.path);
  if (error == ENOENT && name.completed) {
    std::string other = FindCompletedInAnyCase(files, name.path);
    if (!other.empty()) error = source.Open(other);
  }
  return error == 0 ? std::string_view() : OpenMessage(files, error, name.path);
}

// Walks the open table into FACELIST.TXT. Returns "" after the last
// typeface, or the message that tells what stopped it; the paragraphs
// written before a failure stay in the file.
std::string_view WriteSpecimenFile(FileSystem& files, FileTableSource& source,
                                   const std::string& sample) {
  TableReader table(source);
  TableHeader header = ReadTableHeader(table);
  if (table.Failed()) return kReadMessage;
  if (!header.known_version) return kFormatMessage;

  // Emptying FACELIST.TXT when it is the table itself would destroy the
  // table while it is being read; it is refused like any other create.
  FileStatus existing = files.Status(kSpecimenName);
  if (existing.kind != FileKind::kMissing && existing.identity == source.Identity())
    return kCreateMessage;
  FileParagraphSink sink(files);
  if (sink.Create(kSpecimenName) != 0) return kCreateMessage;
  WalkResult walked = WriteSpecimen(table, sink, sample, header.continued_names);
  int kept = sink.Finish();
  if (walked == WalkResult::kReadFailed) return kReadMessage;
  if (walked == WalkResult::kWriteFailed || kept != 0) return kWriteMessage;
  return {};
}

// Everything after the banner of a run that names a width table.
std::string_view Specimen(FileSystem& files, const Command& command) {
  TableName name = CompleteTableName(command.table);
  if (name.too_long) return kLongNameMessage;
  FileTableSource source(files);
  std::string_view refused = OpenTable(files, name, source);
  if (!refused.empty()) return refused;
  return WriteSpecimenFile(files, source, command.sample);
}

}  // namespace

int Run(const Words& words, System& system) {
  const Command command = ParseCommandLine(words);
  switch (command.action) {
    case Action::kShowHelp: return ShowText(system, HelpText());
    case Action::kShowVersion: return ShowText(system, VersionText());
    case Action::kShowUsage:
      system.WriteOutput(std::string(BannerText()) + std::string(UsageText()));
      return 1;
    case Action::kSpecimen: break;
  }
  system.WriteOutput(BannerText());
  std::string_view message = Specimen(system.Files(), command);
  if (message.empty()) return 0;
  system.WriteOutput(message);
  return 1;
}

}  // namespace facelist
