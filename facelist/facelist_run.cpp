#include "facelist_run.h"

#include <string_view>

#include "command_line.h"
#include "file_table_source.h"
#include "messages.h"
#include "table_name.h"
#include "table_reader.h"
#include "typeface_walk.h"

namespace facelist {

namespace {

// The message for a table that could not be opened.
std::string_view OpenMessage(OpenError error) {
  switch (error) {
    case OpenError::kFileNotFound: return kNotFoundMessage;
    case OpenError::kPathNotFound: return kNoPathMessage;
    default: return kOtherOpenMessage;
  }
}

// Opens the table named by `name`; a completed name that is missing is
// looked for with the extension in any letter case.
OpenError OpenTable(const TableName& name, FileTableSource& source) {
  OpenError error = source.Open(name.path);
  if (error == OpenError::kFileNotFound && name.completed) {
    std::string other = FindCompletedInAnyCase(name.path);
    if (!other.empty()) error = source.Open(other);
  }
  return error;
}

}  // namespace

int RunFacelist(const std::vector<std::string>& words, std::string& console) {
  const CommandLine command = ParseCommandLine(words);
  if (command.kind == CommandKind::kHelp) {
    console += UsageText();
    return 0;
  }
  if (command.kind == CommandKind::kVersion) {
    console += VersionText();
    return 0;
  }

  console += BannerText();
  if (command.kind == CommandKind::kUsage) {
    console += UsageText();
    return 1;
  }

  TableName name = CompleteTableName(command.table);
  if (name.too_long) {
    console += kLongNameMessage;
    return 1;
  }
  FileTableSource source;
  OpenError error = OpenTable(name, source);
  if (error != OpenError::kNone) {
    console += OpenMessage(error);
    return 1;
  }

  TableReader table(source);
  TableHeader header = ReadTableHeader(table);
  if (table.Failed()) {
    console += kReadMessage;
    return 1;
  }
  if (!header.known_version) {
    console += kFormatMessage;
    return 1;
  }

  FileParagraphSink sink;
  // Emptying FACELIST.TXT when it is the table itself would destroy the
  // table while it is being read; it is refused like any other create.
  if (source.IsSameFile(kSpecimenName) || !sink.Create(kSpecimenName)) {
    console += kCreateMessage;
    return 1;
  }
  WalkResult walked = WriteSpecimen(table, sink, command.sample, header.continued_names);
  // The paragraphs written before a failure stay in the file.
  bool kept = sink.Finish();
  if (walked == WalkResult::kReadFailed) {
    console += kReadMessage;
    return 1;
  }
  if (walked == WalkResult::kWriteFailed || !kept) {
    console += kWriteMessage;
    return 1;
  }
  return 0;
}

}  // namespace facelist
