#include "facelist.h"

#include <string_view>

#include "messages.h"
#include "table_name.h"
#include "table_reader.h"
#include "table_source.h"
#include "typeface_walk.h"

namespace facelist {

namespace {

constexpr std::string_view kDefaultSample = "ABCDE abcde 12345";

// The message for a table that could not be opened.
std::string_view OpenMessage(OpenError error) {
  switch (error) {
    case OpenError::FileNotFound: return kNotFoundMessage;
    case OpenError::PathNotFound: return kNoPathMessage;
    default: return kOtherOpenMessage;
  }
}

// Opens the table named by `name`; a completed name that is missing is
// looked for with the extension in any letter case.
OpenError OpenTable(const TableName& name, FileTableSource& source) {
  OpenError error = source.Open(name.path);
  if (error == OpenError::FileNotFound && name.completed) {
    std::string other = FindCompletedInAnyCase(name.path);
    if (!other.empty()) error = source.Open(other);
  }
  return error;
}

}  // namespace

int RunFacelist(const std::vector<std::string>& words, std::string& console) {
  if (words.size() == 1 && words[0] == "--help") {
    console += UsageText();
    return 0;
  }
  if (words.size() == 1 && words[0] == "--version") {
    console += VersionText();
    return 0;
  }

  console += BannerText();
  if (words.empty()) {
    console += UsageText();
    return 1;
  }
  std::string_view sample = words.size() > 1 ? std::string_view(words[1]) : kDefaultSample;

  TableName name = CompleteTableName(words[0]);
  if (name.too_long) {
    console += kLongNameMessage;
    return 1;
  }
  FileTableSource source;
  OpenError error = OpenTable(name, source);
  if (error != OpenError::None) {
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

  FileSpecimenSink sink;
  // Emptying FACELIST.TXT when it is the table itself would destroy the
  // table while it is being read; it is refused like any other create.
  if (source.IsSameFile(kSpecimenName) || !sink.Create(kSpecimenName)) {
    console += kCreateMessage;
    return 1;
  }
  WalkResult walked = WriteSpecimen(table, sink, sample, header.continued_names);
  // The paragraphs written before a failure stay in the file.
  bool kept = sink.Finish();
  if (walked == WalkResult::ReadFailed) {
    console += kReadMessage;
    return 1;
  }
  if (walked == WalkResult::WriteFailed || !kept) {
    console += kWriteMessage;
    return 1;
  }
  return 0;
}

}  // namespace facelist
