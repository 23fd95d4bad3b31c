#pragma once
// The walk of font records, group records and style entries that writes one
// specimen paragraph per typeface and style class.
#include <string_view>

#include "paragraph_sink.h"
#include "table_reader.h"

namespace facelist {

// What the fixed words of the header say.
struct TableHeader {
  bool known_version = false;    // the word at 16 is FFFF hex
  bool continued_names = false;  // the word at 52 (the first group link) is not 22
};

// Reads the header words; a failed read shows in table.Failed().
TableHeader ReadTableHeader(TableReader& table);

enum class WalkResult { kDone, kReadFailed, kWriteFailed };

// Walks the chain of font records from offset 32 and writes each typeface's
// paragraphs to `sink`: face name, suffix, a tab, "<F", the font ID, the
// class letters, ">", `sample`, "<F255D>" and CR LF twice. Names carry the
// continuation at record offset 22 when `continued_names`. Ends at the first
// failed read or write and says which; what was written before stays.
WalkResult WriteSpecimen(TableReader& table, ParagraphSink& sink, std::string_view sample,
                         bool continued_names);

}  // namespace facelist
